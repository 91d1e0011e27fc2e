/*
 * Builds an HTTPS client that verifies the server against the test CA, with ten seconds to connect
 * and thirty to read, which callers may change.
 */
#include "TestClient.h"

#include "catalogue-service/ServiceProcess.h"

std::unique_ptr<httplib::SSLClient> TrustingClient(int port, const std::string& host) {
    auto client = std::make_unique<httplib::SSLClient>(host, port);
    client->set_ca_cert_path(
        (catalogue_service::ServiceProcess::TestCertDir() / "ca.crt").string());
    client->enable_server_certificate_verification(true);
    client->set_connection_timeout(10);
    client->set_read_timeout(30);
    return client;
}
