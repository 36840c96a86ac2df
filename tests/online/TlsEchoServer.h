// SPDX-License-Identifier: MIT
#pragma once
// A WebSocket echo under TLS on an ephemeral port of 127.0.0.1, as a proxy in
// front of the game server would be, with a self-signed certificate made for
// the test: the desktop's link trusts it only when told to.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace tt::testing {

// Both parts are PEM text held in memory, so SelfSigned can hand them to TlsEchoServer without
// writing a key to disk.
struct TestCertificate {
  std::string certificatePem;
  std::string keyPem;
};

// A key and a certificate signed by it, valid for an hour, naming the host
// (a subjectAltName such as "DNS:localhost").
inline TestCertificate SelfSigned(const std::string& altName) {
  // The owning pointers free the key and the certificate on the throwing paths below as well.
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  if (!key || !certificate) throw std::runtime_error("no key for the test certificate");
  X509* x = certificate.get();
  // The stored version counts from zero, so 2 means X.509 version 3, the one that may carry
  // extensions such as the subjectAltName.
  X509_set_version(x, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
  // The start lies a minute in the past, so the certificate is already valid at its first
  // handshake; the end is counted from now, not from the start.
  X509_gmtime_adj(X509_getm_notBefore(x), -60);
  X509_gmtime_adj(X509_getm_notAfter(x), 3600);
  X509_set_pubkey(x, key.get());
  X509_NAME* name = X509_get_subject_name(x);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Trick Table test"), -1, -1, 0);
  // Issuer and subject being the same name is what makes it self-signed. The name is copied here,
  // so the CN must be added before this call.
  X509_set_issuer_name(x, name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, x, x, nullptr, nullptr, 0);
  X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, altName.c_str());
  // Signing comes last because the signature covers the extension and every field set above.
  // Adding the extension copies it, so names is freed on both paths, and freeing a null one does
  // nothing.
  if (!names || !X509_add_ext(x, names, -1) || !X509_sign(x, key.get(), EVP_sha256())) {
    X509_EXTENSION_free(names);
    throw std::runtime_error("the test certificate could not be made");
  }
  X509_EXTENSION_free(names);

  // The memory BIO owns the bytes, so they are copied into a string before it is freed on return.
  auto pem = [](auto write) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    write(bio.get());
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &bytes);
    return std::string(bytes, static_cast<std::size_t>(size));
  };
  // No cipher and no password are given, so the key is written unencrypted and can be loaded
  // without a password callback.
  return {pem([&](BIO* b) { PEM_write_bio_X509(b, x); }),
          pem([&](BIO* b) { PEM_write_bio_PrivateKey(b, key.get(), nullptr, nullptr, 0, nullptr, nullptr); })};
}

// Runs a single io_context on one background thread, where the handlers of all connections take
// turns and so need no locks. The constructor leaves the port bound and listening, so a client may
// connect as soon as it returns.
class TlsEchoServer {
 public:
  explicit TlsEchoServer(const TestCertificate& certificate) {
    namespace asio = boost::asio;
    tls_.use_certificate(asio::buffer(certificate.certificatePem), asio::ssl::context::pem);
    tls_.use_private_key(asio::buffer(certificate.keyPem), asio::ssl::context::pem);
    // Port 0 lets the system choose a free one; Port() reads back which it was.
    const asio::ip::tcp::endpoint here(asio::ip::make_address("127.0.0.1"), 0);
    acceptor_.open(here.protocol());
    acceptor_.bind(here);
    acceptor_.listen();
    // The first accept must be queued before the thread starts, because run() returns at once when
    // it has no work.
    Accept();
    thread_ = std::thread([this] { io_.run(); });
  }
  ~TlsEchoServer() {
    // Stopping makes run() return without waiting for open connections, and the join must follow
    // before the members that the handlers use are destroyed.
    io_.stop();
    thread_.join();
  }
  TlsEchoServer(const TlsEchoServer&) = delete;
  TlsEchoServer& operator=(const TlsEchoServer&) = delete;

  std::uint16_t Port() const { return acceptor_.local_endpoint().port(); }

 private:
  // One connection: TLS, the WebSocket upgrade, then every message sent back.
  struct Echo : std::enable_shared_from_this<Echo> {
    Echo(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls) : ws(std::move(socket), tls) {}

    void Start() {
      // The layer under the WebSocket is the TLS stream, whose handshake must finish before the
      // upgrade can be read. Each handler holds a shared pointer, which alone keeps the connection
      // alive between steps.
      ws.next_layer().async_handshake(boost::asio::ssl::stream_base::server, [self = shared_from_this()](auto error) {
        if (!error) self->ws.async_accept([self](auto e) { self->Read(e); });
      });
    }
    // Called after the upgrade and again after each write, with that step's error. On an error
    // nothing new is started, so the last shared pointer goes and the connection with it.
    void Read(boost::beast::error_code error) {
      if (error) return;
      ws.async_read(buffer, [self = shared_from_this()](auto e, std::size_t) {
        if (e) return;
        // The reply keeps the kind of the message, text or binary.
        self->ws.text(self->ws.got_text());
        self->ws.async_write(self->buffer.data(), [self](auto written, std::size_t) {
          // The buffer is emptied only once the write that reads from it is done. Without this the
          // next read would append to it: "hi" followed by "yo" would come back as "hiyo".
          self->buffer.consume(self->buffer.size());
          self->Read(written);
        });
      });
    }

    boost::beast::websocket::stream<boost::beast::ssl_stream<boost::asio::ip::tcp::socket>> ws;
    boost::beast::flat_buffer buffer;
  };

  void Accept() {
    acceptor_.async_accept([this](boost::beast::error_code error, boost::asio::ip::tcp::socket socket) {
      if (error) return;
      std::make_shared<Echo>(std::move(socket), tls_)->Start();
      // One accept takes one connection, so the next is queued here; after an error no more are
      // taken.
      Accept();
    });
  }

  // Declared first because the acceptor is built on it and must be destroyed before it.
  boost::asio::io_context io_;
  boost::asio::ssl::context tls_{boost::asio::ssl::context::tls_server};
  boost::asio::ip::tcp::acceptor acceptor_{io_};
  std::thread thread_;
};

}  // namespace tt::testing
