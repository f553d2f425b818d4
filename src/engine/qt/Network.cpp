/*
 * Carries out HTTP requests through Qt and hands their replies back at the start of a frame.
 * `send` starts a request and queues it with its callback; `deliver`, called in the frame's Begin
 * phase, passes on the finished ones and queues the rest again. Callbacks therefore run from the
 * frame, not from Qt's signals.
 */
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "engine/core/Frame.h"
#include "engine/qt/Convert.h"
#include "engine/qt/Stage.h"
#include "engine/system/Application.h"
#include "engine/system/Http.h"

namespace engine {
namespace {

class Network final : public Http, public Tracked {
 public:
  Network() { Frame::on(Frame::Phase::Begin).add(this, &Network::deliver); }

  void send(const HttpRequest& request, Callback<HttpReply> done) override {
    QNetworkRequest outgoing{QUrl(qt::toQt(request.url))};
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : request.headers) {
      outgoing.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    QNetworkReply* reply = _manager.sendCustomRequest(outgoing, QByteArray::fromStdString(request.method),
                                                      QByteArray::fromStdString(request.body));
    // Seconds become milliseconds: 2.5 gives 2500. With the reply as context, the timer lapses if
    // the reply is deleted first.
    QTimer::singleShot(int(request.timeLimit * 1000), reply, &QNetworkReply::abort);
    // Nothing is read before the reply finishes, so the bytes available are the whole body so far.
    QObject::connect(reply, &QNetworkReply::readyRead, [reply, limit = qint64(request.sizeLimit)] {
      if (reply->bytesAvailable() > limit) reply->abort();
    });
    _pending.push_back({reply, std::move(done)});
  }

 private:
  struct Exchange {
    QNetworkReply* reply;
    Callback<HttpReply> done;
  };

  static HttpReply read(QNetworkReply& reply) {
    // Qt numbers transport and proxy failures below the errors that stand for an HTTP status.
    const auto error = reply.error();
    // A 404 keeps its status and body; a refused connection or an abort gives status 0 and the
    // error's text.
    const bool isBroken = error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
    const int status = isBroken ? 0 : reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0) return {.error = reply.errorString().toStdString()};
    return {status, reply.readAll().toStdString()};
  }

  void deliver() {
    if (_pending.empty()) return;
    if (!Application::hasWindow()) QCoreApplication::processEvents();
    // The queue is emptied first, so a handler may call `send` without disturbing this loop.
    for (auto& exchange : std::exchange(_pending, {})) {
      if (!exchange.reply->isFinished()) {
        _pending.push_back(std::move(exchange));
        continue;
      }
      // The temporary pointer deletes the Qt reply once `read` has copied its contents, before the
      // handler runs.
      const HttpReply reply = read(*std::unique_ptr<QNetworkReply>(exchange.reply));
      guarded("a reply handler", [&] { exchange.done(reply); });
    }
  }

  QNetworkAccessManager _manager;
  std::vector<Exchange> _pending;
};

}  // namespace

std::shared_ptr<Http> Http::network() {
  qt::ensureApplication();
  static const auto& shared = *new std::shared_ptr<Http>(std::make_shared<Network>());  // outlives Qt's own statics
  return shared;
}

}  // namespace engine
