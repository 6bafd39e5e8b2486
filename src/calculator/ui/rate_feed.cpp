/*
 * Downloads the rate document without blocking: each call makes a network manager owned by
 * `context` and issues a GET. A failure string shared by the handlers records the time-out or the
 * size check, whichever aborts the reply first. The finished handler turns that string, a network
 * or HTTP error, or the body into one FeedDownload for `done`. The base address and time-out sit
 * in one process-wide settings object and are read at each call.
 */
#include "calculator/ui/rate_feed.h"

#include <memory>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace calculator {

namespace {

struct FeedSettings {
    QString base = QString::fromLatin1(kDefaultRateFeedBase);
    int timeoutMs = kDefaultRateFeedTimeoutMs;
};

FeedSettings& settings()
{
    static FeedSettings s;
    return s;
}

QString describe(QNetworkReply* reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Only a status of 300 or more is described by its code and reason, e.g. "HTTP 404 Not Found";
    // with no status, Qt's error text is used.
    if (status.isValid() && status.toInt() >= 300) {
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return QStringLiteral("HTTP %1 %2").arg(status.toInt()).arg(reason).trimmed();
    }
    return reply->errorString();
}

}  // namespace

QString rate_feed_base() { return settings().base; }

void set_rate_feed_base(const QString& base)
{
    settings().base = base.isEmpty() ? QString::fromLatin1(kDefaultRateFeedBase) : base;
}

int rate_feed_timeout_ms() { return settings().timeoutMs; }

void set_rate_feed_timeout_ms(int ms) { settings().timeoutMs = ms > 0 ? ms : kDefaultRateFeedTimeoutMs; }

QString rate_feed_url()
{
    QString base = rate_feed_base();
    // The path starts with '/', so trailing slashes are dropped; otherwise a base ending in '/'
    // would give "//stats".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QString::fromLatin1(kRateFeedPath);
}

void fetch_rate_feed(QObject* context, std::function<void(const FeedDownload&)> done)
{
    auto* manager = new QNetworkAccessManager(context);
    QNetworkRequest request{QUrl(rate_feed_url())};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    QNetworkReply* reply = manager->get(request);

    // The outcome is decided once: time-out, size limit or the end of the reply.
    auto failure = std::make_shared<QString>();
    auto* timer = new QTimer(manager);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [reply, failure] {
        *failure = QStringLiteral("pas de réponse du serveur après %1 s").arg(rate_feed_timeout_ms() / 1000.0);
        reply->abort();
    });
    timer->start(rate_feed_timeout_ms());
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, failure](qint64 received, qint64) {
        // A message is set only when none is set yet, so the first cause is the one kept.
        if (received > kMaxRateFeedBytes && failure->isEmpty()) {
            *failure = QStringLiteral("document trop long");
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, manager, timer, failure, done] {
        timer->stop();
        FeedDownload result;
        // The recorded failure is checked first because abort also leaves a reply error whose text
        // would hide the real cause.
        if (!failure->isEmpty()) {
            result.error = *failure;
        } else if (reply->error() != QNetworkReply::NoError
                   || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 300) {
            result.error = describe(reply);
        } else {
            result.body = reply->readAll();
            result.ok = true;
        }
        // deleteLater, since this runs inside the reply's own signal; deleting the manager also
        // deletes the timer it owns.
        reply->deleteLater();
        manager->deleteLater();
        done(result);
    });
}

}  // namespace calculator
