// An HTTPS client for the catalogue service's tests that trusts only the test CA and checks the
// host name, as the app's client does.
#pragma once

#include <httplib.h>
#include <memory>
#include <string>

std::unique_ptr<httplib::SSLClient> TrustingClient(int port, const std::string& host = "127.0.0.1");
