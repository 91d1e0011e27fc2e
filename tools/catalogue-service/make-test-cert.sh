#!/usr/bin/env bash
# Makes the certificates the catalogue service's tests run with, in OUTDIR:
#   ca.crt/.key          a private test CA
#   server.crt/.key      "localhost" and IP 127.0.0.1, signed by the test CA
#   untrusted.crt/.key   the same names, self-signed: no client trusts it
#   wrong-host.crt/.key  "wrong.example", signed by the test CA
# Test material only: the keys are unprotected and must never serve anything real.
set -euo pipefail

if [ $# -ne 1 ] || [ -z "$1" ]; then
    echo "usage: $0 OUTDIR" >&2
    exit 2
fi
out=$1
openssl=${OPENSSL:-openssl}
if ! command -v "$openssl" >/dev/null 2>&1; then
    echo "$0: the openssl command is missing" >&2
    exit 1
fi

umask 077
mkdir -p -- "$out"
# Everything is made in a scratch folder and moved in at the end, so a failed run never leaves a
# mix of old and new files behind.
work=$(mktemp -d "${out%/}/.make-test-cert.XXXXXX")
trap 'rm -rf -- "$work"' EXIT

days=3650
conf="$work/openssl.cnf"
# Our own configuration, so that the machine's openssl.cnf cannot add or change extensions.
cat >"$conf" <<'EOF'
[req]
distinguished_name = req_dn
prompt = no

[req_dn]
CN = unused

[ca_ext]
basicConstraints = critical, CA:TRUE
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash

[server_ext]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature, keyEncipherment
extendedKeyUsage = serverAuth
subjectAltName = DNS:localhost, IP:127.0.0.1
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid

[untrusted_ext]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature, keyEncipherment
extendedKeyUsage = serverAuth
subjectAltName = DNS:localhost, IP:127.0.0.1
subjectKeyIdentifier = hash

[wrong_host_ext]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature, keyEncipherment
extendedKeyUsage = serverAuth
subjectAltName = DNS:wrong.example
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
EOF

new_key() {
    "$openssl" genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$work/$1.key" 2>/dev/null
}

self_signed() { # name subject extensions
    new_key "$1"
    "$openssl" req -new -x509 -config "$conf" -key "$work/$1.key" -subj "$2" -extensions "$3" \
        -days "$days" -sha256 -set_serial "0x$("$openssl" rand -hex 16)" -out "$work/$1.crt"
}

signed_by_ca() { # name subject extensions
    new_key "$1"
    "$openssl" req -new -config "$conf" -key "$work/$1.key" -subj "$2" -out "$work/$1.csr"
    "$openssl" x509 -req -in "$work/$1.csr" -CA "$work/ca.crt" -CAkey "$work/ca.key" \
        -set_serial "0x$("$openssl" rand -hex 16)" -extfile "$conf" -extensions "$3" \
        -days "$days" -sha256 -out "$work/$1.crt" 2>/dev/null
}

self_signed ca "/CN=Fajovia Test CA" ca_ext
signed_by_ca server "/CN=localhost" server_ext
self_signed untrusted "/CN=localhost" untrusted_ext
signed_by_ca wrong-host "/CN=wrong.example" wrong_host_ext

"$openssl" verify -CAfile "$work/ca.crt" "$work/server.crt" "$work/wrong-host.crt" >/dev/null

for name in ca server untrusted wrong-host; do
    chmod 644 "$work/$name.crt"
    chmod 600 "$work/$name.key"
    mv -f -- "$work/$name.key" "$out/$name.key"
    mv -f -- "$work/$name.crt" "$out/$name.crt"
done
echo "test certificates in $out"
