// SPDX-FileCopyrightText: The Pomavert developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/http/HttpServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace pomavert::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Cut = HttpRoutes::Cut;

// How many threads wait on the connections. Reading and writing take
// microseconds; the waiting is done by epoll, not by threads.
constexpr int kNetworkThreads = 2;

// After refusing a request the server reads and drops what the client still
// sends for this long, so closing does not reset the connection under the
// answer before the client has read it.
constexpr std::chrono::milliseconds kLingerTime{1000};
constexpr std::size_t kLingerBytes = 64 * 1024;

// A v4 client on a v6 socket is still known by its v4 address.
std::string AddressText(const asio::ip::address& address) {
  if (address.is_v6() && address.to_v6().is_v4_mapped())
    return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
  return address.to_string();
}

// Open connections, in all and per address. Each accepted connection holds
// a Ticket until it closes.
class ConnectionCount {
 public:
  ConnectionCount(const HttpLimits& limits, HttpRoutes& routes) : limits_(limits), routes_(routes) {}

  class Ticket {
   public:
    Ticket(ConnectionCount& count, std::string address) : count_(count), address_(std::move(address)) {}
    ~Ticket() { count_.Release(address_); }
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;

   private:
    ConnectionCount& count_;
    std::string address_;
  };

  // A ticket, or nothing when the address or everyone is at the limit.
  std::unique_ptr<Ticket> TryOpen(const std::string& address) {
    std::size_t open = 0;
    {
      std::lock_guard<std::mutex> guard(lock_);
      if (total_ >= limits_.Connections) {
        routes_.ConnectionCut(Cut::OverTotalLimit);
        return nullptr;
      }
      std::size_t& mine = byAddress_[address];
      if (mine >= limits_.ConnectionsPerAddress && !routes_.Uncapped(address)) {
        routes_.ConnectionCut(Cut::OverAddressLimit);
        return nullptr;
      }
      ++mine;
      open = ++total_;
    }
    routes_.ConnectionsOpen(open);
    return std::make_unique<Ticket>(*this, address);
  }

 private:
  void Release(const std::string& address) {
    std::size_t open = 0;
    {
      std::lock_guard<std::mutex> guard(lock_);
      const auto entry = byAddress_.find(address);
      if (entry != byAddress_.end() && --entry->second == 0) byAddress_.erase(entry);
      open = --total_;
    }
    routes_.ConnectionsOpen(open);
  }

  const HttpLimits& limits_;
  HttpRoutes& routes_;
  std::mutex lock_;
  std::size_t total_ = 0;
  std::unordered_map<std::string, std::size_t> byAddress_;
};

// The longest line among the first `bytes` of a request head that did not
// fit, to tell a long request line from a long header from too many.
struct HeadShape {
  std::size_t FirstLine = 0, LongestHeader = 0;
};

HeadShape ShapeOf(std::string_view head) {
  HeadShape shape;
  bool first = true;
  while (!head.empty()) {
    const auto end = head.find('\n');
    const std::size_t length = end == std::string_view::npos ? head.size() : end;
    if (first)
      shape.FirstLine = length;
    else
      shape.LongestHeader = std::max(shape.LongestHeader, length);
    first = false;
    if (end == std::string_view::npos) break;
    head.remove_prefix(end + 1);
  }
  return shape;
}

HttpAnswer Refusal(int status, std::string text) {
  HttpAnswer answer;
  answer.Status = status;
  answer.Body = std::move(text) + "\n";
  return answer;
}

// One client connection, from accept to close. Everything it does runs on
// its own strand.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  struct Shared {
    HttpRoutes& routes;
    const HttpLimits& limits;
    asio::thread_pool& workers;
    std::atomic<bool>& stopping;
  };

  Connection(tcp::socket socket, std::string peer, std::unique_ptr<ConnectionCount::Ticket> ticket,
             const Shared& shared)
      : stream_(std::move(socket)),
        peer_(std::move(peer)),
        ticket_(std::move(ticket)),
        shared_(shared),
        buffer_(shared.limits.HeadBytes + 1024) {}

  void Start() { ReadHead(); }

  // Ends the connection if it is only waiting for its next request.
  void CloseIfIdle() {
    asio::post(stream_.get_executor(), [self = shared_from_this()] {
      if (self->waitingForHead_ && self->buffer_.size() == 0) self->stream_.socket().close();
    });
  }

 private:
  const HttpLimits& Limits() const { return shared_.limits; }

  void ReadHead() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(Limits().HeadBytes));
    parser_->body_limit(Limits().BodyBytes);
    request_ = HttpRequest{};
    request_.Peer = peer_;
    waitingForHead_ = true;
    stream_.expires_after(Limits().HeadDeadline);  // one deadline for the whole head
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                              self->waitingForHead_ = false;
                              self->OnHead(error);
                            });
  }

  void OnHead(beast::error_code error) {
    if (error == beast::error::timeout) return Cut(Cut::HeadDeadline);
    if (error == http::error::header_limit || error == http::error::buffer_overflow) return RefuseLargeHead();
    if (error == http::error::body_limit) return Refuse(413, "The request's body is too large.");
    if (error == http::error::end_of_stream || error == asio::error::eof || IsNetworkFailure(error)) return Close();
    if (error) return Refuse(400, "The request is not HTTP/1.1.");
    CopyHead();
    if (const auto refusal = CheckHead()) return Refuse(refusal->Status, refusal->Body);
    const std::size_t limit = std::min(shared_.routes.BodyLimit(request_), Limits().BodyBytes);
    if (parser_->content_length() && *parser_->content_length() > limit)
      return Refuse(413, "The request's body is too large.");
    if (parser_->is_done()) return Dispatch();
    parser_->body_limit(limit);
    ReadBody();
  }

  static bool IsNetworkFailure(const beast::error_code& error) {
    return error == asio::error::connection_reset || error == asio::error::operation_aborted ||
           error == asio::error::bad_descriptor || error == asio::error::broken_pipe;
  }

  void CopyHead() {
    const auto& head = parser_->get();
    request_.Method = std::string(head.method_string());
    request_.Target = std::string(head.target());
    for (const auto& field : head) request_.Headers.push_back({std::string(field.name_string()), std::string(field.value())});
  }

  std::optional<HttpAnswer> CheckHead() const {
    if (request_.Target.size() > Limits().RequestLineBytes) return Refusal(414, "The address is too long.");
    if (request_.Headers.size() > Limits().Headers) return Refusal(431, "The request has too many headers.");
    for (const HttpHeader& header : request_.Headers)
      if (header.Name.size() + 2 + header.Value.size() > Limits().HeaderLineBytes)
        return Refusal(400, "A header of the request is too long.");
    // Only paths: an absolute address ("http://host/...") or "*" names no
    // page of this server.
    if (request_.Target.empty() || request_.Target.front() != '/')
      return Refusal(400, "The request names no path on this server.");
    if (parser_->get().version() != 11 && parser_->get().version() != 10)
      return Refusal(505, "Only HTTP/1.1 and 1.0 are served.");
    return std::nullopt;
  }

  // The head outgrew its limit before it ended: which part did?
  void RefuseLargeHead() {
    const auto data = buffer_.data();
    const HeadShape shape = ShapeOf({static_cast<const char*>(data.data()), data.size()});
    if (shape.FirstLine > Limits().RequestLineBytes) return Refuse(414, "The address is too long.");
    if (shape.LongestHeader > Limits().HeaderLineBytes) return Refuse(400, "A header of the request is too long.");
    Refuse(431, "The request's headers are too large.");
  }

  void ReadBody() {
    stream_.expires_after(Limits().BodyDeadline);
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code error, std::size_t) {
      if (error == beast::error::timeout) return self->Cut(Cut::BodyDeadline);
      if (error == http::error::body_limit) return self->Refuse(413, "The request's body is too large.");
      if (error == asio::error::eof || error == http::error::end_of_stream || IsNetworkFailure(error))
        return self->Close();
      if (error) return self->Refuse(400, "The request's body is malformed.");
      self->request_.Body = std::move(self->parser_->get().body());
      self->Dispatch();
    });
  }

  // What needs no waiting is answered here; the rest may wait on the
  // database: a worker answers, and the answer comes back to this
  // connection's strand to be written.
  void Dispatch() {
    stream_.expires_never();
    request_.Received = std::chrono::steady_clock::now();
    auto handling = Guarded<HttpRoutes::Handling>([this] { return shared_.routes.Take(std::move(request_)); });
    if (auto* answer = std::get_if<HttpAnswer>(&handling)) return Write(std::move(*answer), KeepAlive());
    asio::post(shared_.workers, [self = shared_from_this(), work = std::move(std::get<HttpRoutes::Work>(handling))] {
      HttpAnswer answer = Guarded<HttpAnswer>(work);
      asio::post(self->stream_.get_executor(), [self, answer = std::move(answer)]() mutable {
        self->Write(std::move(answer), self->KeepAlive());
      });
    });
  }

  // What the routes answer, or a 500 when they fail.
  template <class Result, class Ask>
  static Result Guarded(const Ask& ask) {
    try {
      return ask();
    } catch (...) {
      return Refusal(500, "The server failed to answer this request.");
    }
  }

  bool KeepAlive() const { return parser_->get().keep_alive() && !shared_.stopping; }

  void Refuse(int status, std::string text) {
    HttpAnswer answer = Refusal(status, std::move(text));
    shared_.routes.Refused(request_, answer);
    Write(std::move(answer), false);
  }

  void Write(HttpAnswer answer, bool keepAlive) {
    auto response = std::make_shared<http::response<http::string_body>>();
    response->version(11);
    response->result(static_cast<unsigned>(answer.Status));
    const bool notModified = answer.Status == 304;  // no body, nor a length of one
    if (!notModified) response->set(http::field::content_type, answer.ContentType);
    for (const HttpHeader& header : answer.Headers) response->insert(header.Name, header.Value);
    response->body() = std::move(answer.Body);
    if (!notModified) response->prepare_payload();
    if (answer.HeadOnly) response->body().clear();
    response->keep_alive(keepAlive);
    stream_.expires_after(Limits().WriteDeadline);
    http::async_write(stream_, *response,
                      [self = shared_from_this(), response, keepAlive](beast::error_code error, std::size_t) {
                        if (error == beast::error::timeout) return self->Cut(Cut::WriteDeadline);
                        if (error) return self->Close();
                        if (keepAlive) return self->ReadHead();
                        self->Linger();
                      });
  }

  // Half-closes and drops what is still coming, so the answer is read
  // before the connection goes.
  void Linger() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    stream_.expires_after(kLingerTime);
    DropIncoming();
  }

  void DropIncoming() {
    buffer_.consume(buffer_.size());
    stream_.async_read_some(buffer_.prepare(std::min<std::size_t>(4096, buffer_.max_size())), [self = shared_from_this()](beast::error_code error, std::size_t n) {
      self->lingered_ += n;
      if (error || self->lingered_ > kLingerBytes) return self->Close();
      self->DropIncoming();
    });
  }

  void Cut(Cut why) {
    shared_.routes.ConnectionCut(why);
    Close();
  }

  void Close() {
    beast::error_code ignored;
    stream_.socket().close(ignored);
  }

  beast::tcp_stream stream_;
  std::string peer_;
  std::unique_ptr<ConnectionCount::Ticket> ticket_;
  Shared shared_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  HttpRequest request_;
  bool waitingForHead_ = false;
  std::size_t lingered_ = 0;
};

// A failure in one connection's handler is that connection's; the loop goes
// on for everyone else.
void RunEventLoop(asio::io_context& io) {
  while (true) {
    try {
      io.run();
      return;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "pomavert-scores: a connection failed: %s\n", error.what());
    }
  }
}

}  // namespace

struct HttpServer::Impl {
  Impl(HttpRoutes& routes, const HttpLimits& limits, int workerCount)
      : routes(routes), limits(limits), count(this->limits, routes), workers(static_cast<std::size_t>(workerCount)) {}

  void Accept() {
    acceptor.async_accept(asio::make_strand(io), [this](beast::error_code error, tcp::socket socket) {
      if (error == asio::error::operation_aborted || !acceptor.is_open()) return;
      if (error) return PauseAccepting();  // out of files for a moment: try again shortly
      Open(std::move(socket));
      Accept();
    });
  }

  void PauseAccepting() {
    retry.expires_after(std::chrono::milliseconds(50));
    retry.async_wait([this](beast::error_code error) {
      if (!error) Accept();
    });
  }

  void Open(tcp::socket socket) {
    beast::error_code error;
    const auto remote = socket.remote_endpoint(error);
    if (error) return;
    const std::string peer = AddressText(remote.address());
    auto ticket = count.TryOpen(peer);
    if (!ticket) return;  // the socket closes as it goes out of scope
    socket.set_option(tcp::no_delay(true), error);  // an answer is one write; it may not wait
    auto connection = std::make_shared<Connection>(std::move(socket), peer, std::move(ticket),
                                                   Connection::Shared{routes, limits, workers, stopping});
    Remember(connection);
    connection->Start();
  }

  void Remember(const std::shared_ptr<Connection>& connection) {
    std::lock_guard<std::mutex> guard(liveLock);
    if (live.size() > 1024) std::erase_if(live, [](const auto& weak) { return weak.expired(); });
    live.push_back(connection);
  }

  void CloseIdleConnections() {
    std::lock_guard<std::mutex> guard(liveLock);
    for (const auto& weak : live)
      if (const auto connection = weak.lock()) connection->CloseIfIdle();
  }

  // Declared in this order so that they go in the reverse: the workers
  // (idle by then) before the connections they would answer, those before
  // the count their tickets return to.
  HttpRoutes& routes;
  const HttpLimits limits;
  ConnectionCount count;
  std::atomic<bool> stopping{false};
  std::mutex liveLock;
  std::vector<std::weak_ptr<Connection>> live;
  asio::io_context io{kNetworkThreads};
  tcp::acceptor acceptor{io};
  asio::steady_timer retry{io};
  asio::thread_pool workers;
};

HttpServer::HttpServer(HttpRoutes& routes, const HttpLimits& limits, int workers)
    : impl_(std::make_unique<Impl>(routes, limits, workers)) {}

HttpServer::~HttpServer() {
  impl_->io.stop();
  impl_->workers.join();
}

int HttpServer::Listen(const std::string& host, int port) {
  beast::error_code error;
  tcp::resolver resolver(impl_->io);
  const auto found = resolver.resolve(host, std::to_string(port), tcp::resolver::passive, error);
  if (error || found.empty()) throw std::runtime_error("cannot find the address " + host);
  const tcp::endpoint endpoint = found.begin()->endpoint();
  auto& acceptor = impl_->acceptor;
  acceptor.open(endpoint.protocol(), error);
  if (!error) acceptor.set_option(asio::socket_base::reuse_address(true), error);
  if (!error) acceptor.bind(endpoint, error);
  if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
  if (error) throw std::runtime_error(error.message());
  return acceptor.local_endpoint().port();
}

void HttpServer::Run() {
  impl_->Accept();
  std::vector<std::thread> threads;
  for (int i = 1; i < kNetworkThreads; ++i) threads.emplace_back([this] { RunEventLoop(impl_->io); });
  RunEventLoop(impl_->io);
  for (auto& thread : threads) thread.join();
  impl_->workers.join();
}

void HttpServer::Stop() {
  asio::post(impl_->io, [this] {
    impl_->stopping = true;
    beast::error_code ignored;
    impl_->acceptor.close(ignored);
    impl_->retry.cancel();
    impl_->CloseIdleConnections();
  });
}

}  // namespace pomavert::server
