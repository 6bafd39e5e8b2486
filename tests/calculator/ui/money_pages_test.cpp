// The currency, check-digit, finance, postcode and name-day pages of the main window, and the
// rate download against a local HTTP server.
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "calculator/ui/money_pages.h"
#include "calculator/ui/rate_feed.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"
#include "shell/ui/start_loader.h"
#include "support/test_support.h"

namespace {

using calculator::CurrencyPage;

// Four currency entries with USD listed twice at different rates. After an update the rates file
// holds 1.0866 for USD, the first rate, and drops the later 9.99. That leaves three code/rate
// pairs, in feed order.
const QByteArray kFeed = R"(<?xml version="1.0" encoding="UTF-8"?>
<gesmes:Envelope xmlns:gesmes="http://www.gesmes.org/xml/2002-08-01" xmlns="http://www.ecb.int/vocabulary/2002-08-01/eurofxref">
	<gesmes:subject>Reference rates</gesmes:subject>
	<Cube>
		<Cube time='2024-05-17'>
			<Cube currency='USD' rate='1.0866'/>
			<Cube currency='JPY' rate='169.07'/>
			<Cube currency='USD' rate='9.99'/>
			<Cube currency='CHF' rate='0.9874'/>
		</Cube>
	</Cube>
</gesmes:Envelope>
)";

// A well-formed envelope whose day element holds no currency at all. The XML reads without error
// but yields no rate, and the failure message must then contain "aucun cours".
const QByteArray kNoCurrencyFeed = R"(<?xml version="1.0" encoding="UTF-8"?>
<gesmes:Envelope xmlns:gesmes="http://www.gesmes.org/xml/2002-08-01"><Cube><Cube time='2024-05-17'></Cube></Cube></gesmes:Envelope>
)";

// Each failed update must record exactly one message that starts with this text and continues with
// a detail naming the failure.
const QString kFailurePrefix = QStringLiteral("Chargement impossible - Vérifier la connexion Internet - ");

// A small HTTP server on 127.0.0.1 that answers the feed request in one of several ways.
class FeedServer : public QTcpServer {
public:
    // Feed, NoCurrency and NotFound answer the same way on every path. Redirect sends the feed
    // path elsewhere. TruncatedXml and CutConnection break the body. Silent never answers.
    enum class Mode { Feed, NoCurrency, NotFound, Redirect, TruncatedXml, CutConnection, Silent };

    // The listen call runs in the constructor, so base() can read the port right after
    // construction.
    explicit FeedServer(Mode mode) : m_mode(mode)
    {
        // With no port given, listen picks a free one, so parallel runs do not collide.
        listen(QHostAddress::LocalHost);
        // One newConnection signal can stand for several queued sockets, so the loop drains them
        // all.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { onRequest(s); });
        });
    }

    // The base URL the rate feed is pointed at. The feed path itself is appended by the code under
    // test, as the recorded paths show.
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
    // Request targets in arrival order. The tests compare this list to check which path was asked
    // for and how many requests were made.
    QStringList paths;

private:
    // Bytes are gathered per socket until the blank line ending the headers arrives, because
    // readyRead may deliver a request in pieces. Nothing is recorded or answered before that.
    void onRequest(QTcpSocket* s)
    {
        QByteArray& request = m_requests[s];
        request += s->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        // A request line such as "GET /x HTTP/1.1" splits on spaces with the target at index 1.
        // value(1) gives an empty array when there is no second field.
        const QByteArray path = request.split(' ').value(1);
        paths << QString::fromLatin1(path);
        switch (m_mode) {
        case Mode::Feed: reply(s, "200 OK", kFeed); break;
        case Mode::NoCurrency: reply(s, "200 OK", kNoCurrencyFeed); break;
        case Mode::NotFound: reply(s, "404 Not Found", "<html><body>Not Found</body></html>"); break;
        case Mode::Redirect:
            // Only the configured feed path gets the 302. The Location target then receives the
            // normal feed, so a followed redirect records both paths in that order.
            if (path == calculator::kRateFeedPath)
                reply(s, "302 Found", {}, "Location: /moved/daily.xml\r\n");
            else
                reply(s, "200 OK", kFeed);
            break;
        // The status and Content-Length agree with this shortened body, which stops just before
        // "JPY" inside an element. So only XML parsing can fail.
        case Mode::TruncatedXml: reply(s, "200 OK", kFeed.left(kFeed.indexOf("JPY"))); break;
        case Mode::CutConnection:
            // Content-Length announces the whole feed, but only its first 100 bytes are sent
            // before the socket closes. The client therefore sees a body cut short.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " +
                     QByteArray::number(kFeed.size()) + "\r\n\r\n" + kFeed.left(100));
            s->flush();
            s->disconnectFromHost();
            break;
        // Nothing is written and the socket stays open, so the download can only end through the
        // timeout set in SetUp.
        case Mode::Silent: break;
        }
    }

    // Any extra headers, such as Location, go between Content-Length and "Connection: close". The
    // socket is flushed and closed after each reply.
    static void reply(QTcpSocket* s, const QByteArray& status, const QByteArray& body, const QByteArray& extra = {})
    {
        s->write("HTTP/1.1 " + status + "\r\nContent-Type: text/xml\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\n" + extra + "Connection: close\r\n\r\n" + body);
        s->flush();
        s->disconnectFromHost();
    }

    Mode m_mode;
    // Per-socket request buffers, keyed by socket pointer and filled by onRequest.
    QHash<QTcpSocket*, QByteArray> m_requests;
};

class MoneyPagesTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // The page registration runs before open() builds the window, since open() expects
        // money_pages() to return all five pages.
        calculator::register_money_pages();
        // 1500 ms keeps the Silent case well inside the 10000 ms runUpdate waits for the finished
        // signal.
        calculator::set_rate_feed_timeout_ms(1500);
    }
    void TearDown() override
    {
        delete m_calc;
        // The feed base and timeout are module-wide settings. They are set back here so one test's
        // server does not reach the next test.
        calculator::set_rate_feed_base(QString());
        calculator::set_rate_feed_timeout_ms(0);
        ProgramFolderTest::TearDown();
    }
    // The main window, shown and activated as at start.
    calculator::MoneyPages open()
    {
        // Tests delete m_calc and call open() again to mimic a new start. The page pointers from
        // the earlier call belong to the deleted window.
        m_calc = new shell::Calculator;
        m_calc->show();
        QApplication::setActiveWindow(m_calc);
        // The short wait lets the show and activation events run before the pages are fetched.
        QTest::qWait(1);
        const calculator::MoneyPages pages = calculator::money_pages();
        EXPECT_TRUE(pages.currency && pages.checkDigits && pages.finance && pages.postcodes && pages.nameDays);
        return pages;
    }
    // A missing file reads as an empty array. Where absence matters, the tests check QFile::exists
    // separately.
    QByteArray readFile(const QString& name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static void choose(QComboBox* combo, const QString& text)
    {
        const int i = combo->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        // setCurrentIndex alone does not emit activated, which Qt sends only for user choices. The
        // signal is emitted by hand so the page's handler runs.
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    // Runs "MàJ Web" and waits for its end; true when it succeeded.
    static bool runUpdate(CurrencyPage& page)
    {
        // The spy is attached before the click so an early finish is not missed. The result is the
        // first argument of the first emission, and false if none came.
        QSignalSpy done(&page, &CurrencyPage::update_finished);
        QTest::mouseClick(page.curr3, Qt::LeftButton);
        EXPECT_FALSE(page.curr3->isEnabled());  // one download at a time
        EXPECT_TRUE(done.wait(10000));
        EXPECT_TRUE(page.curr3->isEnabled());
        return !done.isEmpty() && done.first().first().toBool();
    }

    shell::Calculator* m_calc = nullptr;
};

TEST_F(MoneyPagesTest, PagesSitInTheirMainWindowPages)
{
    // Each money page must be built inside its own main-window page. The finance boxes share the
    // object name "tfin" and are told apart by an "index" property.
    const calculator::MoneyPages p = open();
    EXPECT_TRUE(m_calc->page(calculator::kCurrencyPage)->isAncestorOf(p.currency->curr1));
    EXPECT_TRUE(m_calc->page(calculator::kCheckDigitPage)->isAncestorOf(p.checkDigits->cean1));
    EXPECT_TRUE(m_calc->page(calculator::kFinancePage)->isAncestorOf(p.finance->tfin[0]));
    EXPECT_TRUE(m_calc->page(calculator::kPostcodePage)->isAncestorOf(p.postcodes->cp));
    EXPECT_TRUE(m_calc->page(calculator::kNameDayPage)->isAncestorOf(p.nameDays->pr1));
    EXPECT_EQ(p.finance->tfin[4]->objectName(), "tfin");
    EXPECT_EQ(p.finance->tfin[4]->property("index").toInt(), 4);
}

TEST_F(MoneyPagesTest, FreshInstallConvertsWithTheFranc)
{
    testsupport::ScopedLocale fr{QLocale(QLocale::French, QLocale::France)};
    // With no stored default the reference currency is the franc. The list holds only the 12 fixed
    // rates because there is no rates file.
    CurrencyPage& c = *open().currency;
    EXPECT_EQ(c.curr81->text(), "FRF");
    EXPECT_EQ(c.curr8->text(), "FRF");
    c.list_drop_down();
    ASSERT_EQ(c.curr1->count(), 12);
    EXPECT_EQ(c.curr1->itemText(0), "FRF");

    c.curr5->setText(QStringLiteral("100"));
    QTest::mouseClick(c.curr81, Qt::LeftButton);
    // 100 × 6.55957 = 655.957, shown to two decimals with the French comma.
    EXPECT_EQ(c.curr7->text(), "655,96");
    c.curr5->clear();
    QTest::mouseClick(c.curr9, Qt::LeftButton);
    // 655.96 / 6.55957 ≈ 100.0006, which displays as "100".
    EXPECT_EQ(c.curr5->text(), "100");
}

TEST_F(MoneyPagesTest, DefaultCurrencyIsStoredAndComesBack)
{
    testsupport::ScopedLocale fr{QLocale(QLocale::French, QLocale::France)};
    CurrencyPage& c = *open().currency;
    c.list_drop_down();
    choose(c.curr1, QStringLiteral("DEM"));
    EXPECT_EQ(c.curr2->text(), "1,95583");
    QTest::mouseClick(c.curr4, Qt::LeftButton);
    EXPECT_EQ(c.curr81->text(), "DEM");
    EXPECT_EQ(shell::get_param("init", "txd_l"), "DEM");
    // The code and its rate are stored under "init" as txd_l and txd_t.
    EXPECT_DOUBLE_EQ(shell::get_param_num("init", "txd_t", 0), 1.95583);
    c.curr5->setText(QStringLiteral("10"));
    QTest::mouseClick(c.curr81, Qt::LeftButton);
    // 10 × 1.95583 = 19.5583, shown as 19,56.
    EXPECT_EQ(c.curr7->text(), "19,56");

    // A code whose rate does not read is not made the default: it would convert at the
    // rate of the currency before it.
    c.curr1->setEditText(QStringLiteral("USD"));
    c.curr2->setText(QStringLiteral("abc"));
    QTest::mouseClick(c.curr4, Qt::LeftButton);
    EXPECT_EQ(c.curr81->text(), "DEM");
    EXPECT_EQ(shell::get_param("init", "txd_l"), "DEM");

    // The next start reads it back; an empty stored code falls back to the franc.
    delete m_calc;
    m_calc = nullptr;
    EXPECT_EQ(open().currency->curr81->text(), "DEM");
    delete m_calc;
    m_calc = nullptr;
    // An empty stored code is treated like a fresh install: FRF at 6.55957.
    shell::set_param("init", "txd_l", "");
    CurrencyPage& again = *open().currency;
    EXPECT_EQ(again.curr81->text(), "FRF");
    EXPECT_DOUBLE_EQ(again.default_currency_rate, 6.55957);
}

TEST_F(MoneyPagesTest, ListAddsTheRatesFileAfterTheFixedRates)
{
    // Three file pairs follow the 12 fixed entries, giving 15 items in file order.
    writeFile("devises.dat", "USD\r\n1.0866\r\nDEM\r\n2\r\nJPY\r\n169.07\r\n");
    CurrencyPage& c = *open().currency;
    c.list_drop_down();
    ASSERT_EQ(c.curr1->count(), 15);
    EXPECT_EQ(c.curr1->itemText(12), "USD");
    choose(c.curr1, QStringLiteral("USD"));
    EXPECT_EQ(c.curr2->text(), "1.0866");
    // Index 13 is the file's DEM entry. Its rate of 2 is ignored, and the fixed 1.95583 is shown.
    c.curr1->setCurrentIndex(13);  // the file's DEM keeps the fixed rate
    emit c.curr1->activated(13);
    EXPECT_EQ(c.curr2->text(), "1.95583");
}

TEST_F(MoneyPagesTest, UpdateWritesTheDaysRates)
{
    FeedServer server(FeedServer::Mode::Feed);
    calculator::set_rate_feed_base(server.base());
    // The old file's content is replaced in full, not merged.
    writeFile("devises.dat", "OLD\r\n1\r\n");
    CurrencyPage& c = *open().currency;
    ASSERT_TRUE(runUpdate(c));
    // Exactly one request is made, to the fixed feed path under the base.
    EXPECT_EQ(server.paths, QStringList{"/stats/eurofxref/eurofxref-daily.xml"});
    EXPECT_EQ(readFile("devises.dat"), "USD\r\n1.0866\r\nJPY\r\n169.07\r\nCHF\r\n0.9874\r\n");
    EXPECT_TRUE(testsupport::recorded().messages.isEmpty());
    // The list now shows the fixed rates and the day's rates.
    ASSERT_EQ(c.curr1->count(), 15);
    EXPECT_EQ(c.curr1->itemText(14), "CHF");
    EXPECT_DOUBLE_EQ(*c.currency_rates.rate("JPY"), 169.07);
}

TEST_F(MoneyPagesTest, UpdateFollowsARedirect)
{
    FeedServer server(FeedServer::Mode::Redirect);
    // The trailing slash on the base must not double the slash in the request path.
    calculator::set_rate_feed_base(server.base() + "/");
    CurrencyPage& c = *open().currency;
    ASSERT_TRUE(runUpdate(c));
    EXPECT_EQ(server.paths, (QStringList{"/stats/eurofxref/eurofxref-daily.xml", "/moved/daily.xml"}));
    EXPECT_EQ(readFile("devises.dat"), "USD\r\n1.0866\r\nJPY\r\n169.07\r\nCHF\r\n0.9874\r\n");
}

TEST_F(MoneyPagesTest, FailedUpdatesKeepTheRatesFileAndSaySo)
{
    struct Case {
        const char* what;
        // With no mode, the base points at a port nothing listens on.
        std::optional<FeedServer::Mode> mode;  // none: nothing listens on the port
        // An empty detail is contained in every message, so those cases only check the prefix.
        const char* detail;                    // a piece of the message after the prefix
    };
    const Case cases[] = {
        {"feed without any currency", FeedServer::Mode::NoCurrency, "aucun cours"},
        {"404", FeedServer::Mode::NotFound, "404"},
        {"truncated XML", FeedServer::Mode::TruncatedXml, "XML"},
        {"connection cut in the middle of the body", FeedServer::Mode::CutConnection, ""},
        {"server that never answers", FeedServer::Mode::Silent, "pas de réponse"},
        {"connection refused", std::nullopt, ""},
    };
    const QByteArray old = "USD\r\n1.05\r\nGBP\r\n0.86\r\n";
    CurrencyPage& c = *open().currency;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        writeFile("devises.dat", old);
        testsupport::recorded().messages.clear();
        std::unique_ptr<FeedServer> server;
        if (k.mode) {
            server = std::make_unique<FeedServer>(*k.mode);
            calculator::set_rate_feed_base(server->base());
        } else {
            // A free port is reserved and released at once, so the connection is refused.
            QTcpServer probe;
            ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
            const quint16 port = probe.serverPort();
            probe.close();
            calculator::set_rate_feed_base(QStringLiteral("http://127.0.0.1:%1").arg(port));
        }
        EXPECT_FALSE(runUpdate(c));
        // Each failure must leave the earlier rates file byte for byte.
        EXPECT_EQ(readFile("devises.dat"), old);
        ASSERT_EQ(testsupport::recorded().messages.size(), 1);
        const QString message = testsupport::recorded().messages.first();
        EXPECT_TRUE(message.startsWith(kFailurePrefix)) << message.toStdString();
        EXPECT_GT(message.size(), kFailurePrefix.size()) << "the message names the failure";
        EXPECT_TRUE(message.contains(QString::fromUtf8(k.detail))) << message.toStdString();
        // The busy cursor must be removed on every failure path, including the timeout.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // Without any previous file a failure creates none.
    QFile::remove(file("devises.dat"));
    FeedServer server(FeedServer::Mode::TruncatedXml);
    calculator::set_rate_feed_base(server.base());
    EXPECT_FALSE(runUpdate(c));
    EXPECT_FALSE(QFile::exists(file("devises.dat")));
}

TEST_F(MoneyPagesTest, CheckDigitPage)
{
    calculator::CheckDigitPage& p = *open().checkDigits;
    struct Case {
        const char* typed;
        const char* shown;
    };
    // The results match weights 3 and 1 alternating from the rightmost digit. For 400638133393 the
    // weighted sum is 89, so the digit is 10 − 9 = 1. Blank input gives an empty answer.
    const Case cases[] = {{"400638133393", "1"}, {"7351353", "7"}, {"10614141123456789", "7"}, {"   ", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The "x" placeholder shows whether the click rewrote the answer box at all.
        p.cean2->setText(QStringLiteral("x"));
        p.cean1->setText(QString::fromLatin1(c.typed));
        QTest::mouseClick(p.Command16, Qt::LeftButton);
        EXPECT_EQ(p.cean2->text(), c.shown);
    }
}

TEST_F(MoneyPagesTest, FinancePageSolvesEachBoxAndLeavesUnsolvableOnes)
{
    testsupport::ScopedLocale fr{QLocale(QLocale::French, QLocale::France)};
    calculator::FinancePage& f = *open().finance;
    f.tfin[3]->setText(QStringLiteral("10000"));
    f.tfin[1]->setText(QStringLiteral("1"));
    f.tfin[0]->setText(QStringLiteral("12"));
    QTest::mouseClick(f.fin[2], Qt::LeftButton);
    // 10000 at 1 % per period over 12 periods gives 100 / (1 − 1.01^-12) ≈ 888.49.
    EXPECT_EQ(f.tfin[2]->text(), "888,49");
    QTest::mouseClick(f.fin[3], Qt::LeftButton);
    // Solving back from the rounded 888,49 gives 10000,02, not 10000.
    EXPECT_EQ(f.tfin[3]->text(), "10000,02");
    QTest::mouseClick(f.fin[0], Qt::LeftButton);
    EXPECT_EQ(f.tfin[0]->text(), "12");
    QTest::mouseClick(f.fin[1], Qt::LeftButton);
    EXPECT_EQ(f.tfin[1]->text(), "1,000006");

    f.tfin[6]->setText(QStringLiteral("12"));
    f.tfin[4]->setText(QStringLiteral("12"));
    QTest::mouseClick(f.Command31, Qt::LeftButton);
    // A nominal 12 % over 12 periods gives (1 + 0.12/12)^12 − 1 ≈ 12.682503 %.
    EXPECT_EQ(f.tfin[5]->text(), "12,682503");
    f.tfin[6]->clear();
    QTest::mouseClick(f.Command32, Qt::LeftButton);
    EXPECT_EQ(f.tfin[6]->text(), "12");
}

// After a good answer, an input that does not read, is empty where the page has no default,
// or that the formula cannot take, empties the answer it feeds and stays as typed; the other
// inputs are not rewritten.
TEST_F(MoneyPagesTest, RefusedInputsLeaveNoEarlierAnswer)
{
    testsupport::ScopedLocale fr{QLocale(QLocale::French, QLocale::France)};
    // The postcode case needs the data file in the program folder.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TOOLBOX_DATA_DIR "/codes_postaux.dat"), file("codes_postaux.dat")));
    const calculator::MoneyPages p = open();
    CurrencyPage& c = *p.currency;
    calculator::FinancePage& f = *p.finance;
    calculator::PostcodePage& post = *p.postcodes;
    // Each case starts again from one consistent loan: capital, rate, count, instalment, periods,
    // effective and nominal rate.
    const auto loan = [&f] {
        f.tfin[3]->setText(QStringLiteral("10000"));
        f.tfin[1]->setText(QStringLiteral("1"));
        f.tfin[0]->setText(QStringLiteral("12"));
        f.tfin[2]->setText(QStringLiteral("888,49"));
        f.tfin[4]->setText(QStringLiteral("12"));
        f.tfin[5]->setText(QStringLiteral("12,682503"));
        f.tfin[6]->setText(QStringLiteral("12"));
    };
    struct Case {
        const char* what;
        QLineEdit* input;
        QPushButton* key;
        const char* good;
        const char* bad;
        std::vector<QWidget*> answers;
    };
    const Case cases[] = {
        {"euros to francs, junk", c.curr5, c.curr81, "100", "cent", {c.curr7}},
        {"francs to euros, empty", c.curr7, c.curr9, "655,96", "", {c.curr5}},
        {"capital, junk rate", f.tfin[1], f.fin[3], "1", "abc", {f.tfin[3]}},
        {"instalment, a rate of -100 %", f.tfin[1], f.fin[2], "1", "-100", {f.tfin[2]}},
        {"instalment, a count of -12", f.tfin[0], f.fin[2], "12", "-12", {f.tfin[2]}},
        {"instalment, a count of 1,5", f.tfin[0], f.fin[2], "12", "1,5", {f.tfin[2]}},
        {"capital, a negative instalment", f.tfin[2], f.fin[3], "888,49", "-888,49", {f.tfin[3]}},
        {"check digit, a letter among the digits", p.checkDigits->cean1, p.checkDigits->Command16, "400638133393",
         "4006381A3393", {p.checkDigits->cean2}},
        {"count, empty capital", f.tfin[3], f.fin[0], "10000", "", {f.tfin[0]}},
        {"count, instalment below the interest", f.tfin[2], f.fin[0], "888,49", "50", {f.tfin[0]}},
        {"rate, junk count", f.tfin[0], f.fin[1], "12", "1 2", {f.tfin[1]}},
        {"effective rate, no periods", f.tfin[4], f.Command31, "12", "0", {f.tfin[5]}},
        {"effective rate, junk nominal", f.tfin[6], f.Command31, "12", "abc", {f.tfin[5]}},
        {"nominal rate, junk periods", f.tfin[4], f.Command32, "12", "abc", {f.tfin[6]}},
        {"postcode that no place has", post.cp, post.Command64, "75", "abc", {post.cpv[0], post.cpd, post.cpr}},
    };
    // List answers count as empty with no rows. Every other answer here is a line edit.
    const auto empty = [](QWidget* w) {
        if (auto* list = qobject_cast<QListWidget*>(w))
            return list->count() == 0;
        return qobject_cast<QLineEdit*>(w)->text().isEmpty();
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        loan();
        // Typing goes through key events so the box is edited as a user would edit it, after its
        // text is cleared.
        const auto typeInto = [&k](const char* text) {
            k.input->selectAll();
            QTest::keyClick(k.input, Qt::Key_Backspace);
            QTest::keyClicks(k.input, QString::fromLatin1(text));
            QTest::mouseClick(k.key, Qt::LeftButton);
        };
        typeInto(k.good);
        for (QWidget* a : k.answers)
            ASSERT_FALSE(empty(a)) << "no answer to the good input";
        QStringList others;
        // The finance boxes are captured after the good answer, so a rewrite by the refused input
        // shows up.
        for (QLineEdit* box : f.tfin)
            others << box->text();
        typeInto(k.bad);
        EXPECT_EQ(k.input->text(), QString::fromLatin1(k.bad));
        for (QWidget* a : k.answers)
            EXPECT_TRUE(empty(a)) << a->objectName().toStdString();
        for (std::size_t i = 0; i < f.tfin.size(); ++i) {
            // Only the first answer and the input may change. For cases on other pages all seven
            // finance boxes must keep their text.
            if (f.tfin[i] != k.answers.front() && f.tfin[i] != k.input) {
                EXPECT_EQ(f.tfin[i]->text(), others[static_cast<qsizetype>(i)]) << i;
            }
        }
    }
}

TEST_F(MoneyPagesTest, PostcodePageSearchesByCodeOrTown)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(TOOLBOX_DATA_DIR "/codes_postaux.dat"), file("codes_postaux.dat")));
    calculator::PostcodePage& p = *open().postcodes;

    // The leading space is trimmed. Because a code is given, the search runs on it, and the first
    // place's full code replaces the partial one.
    p.cp->setText(QStringLiteral(" 75"));
    p.cpv1->setText(QStringLiteral("Lyon"));
    QTest::mouseClick(p.Command64, Qt::LeftButton);
    EXPECT_EQ(p.cpv1->text(), "Lyon");  // a code wins over the town, which stays as typed
    ASSERT_GE(p.cpv[0]->count(), 21);
    EXPECT_EQ(p.cpv[0]->item(0)->text(), "PARIS 1ER ARRONDISSEMENT (75001)");
    EXPECT_EQ(p.cp->text(), "75001");
    EXPECT_EQ(p.cpd->text(), "75 Paris");
    EXPECT_EQ(p.cpr->text(), "Île-de-France");
    // The three result lists move together. A row chosen in the first puts the code from the
    // second list into cp and moves the third list to the same row.
    p.cpv[0]->setCurrentRow(1);
    EXPECT_EQ(p.cp->text(), p.cpv[1]->item(1)->text());
    EXPECT_EQ(p.cpv[2]->currentRow(), 1);

    // By town: small letters find the same places as capitals.
    p.cpv1->setText(QStringLiteral("pari"));
    QTest::mouseClick(p.Command65, Qt::LeftButton);
    const int lower = p.cpv[0]->count();
    p.cpv1->setText(QStringLiteral("PARI"));
    QTest::mouseClick(p.Command65, Qt::LeftButton);
    EXPECT_EQ(p.cpv[0]->count(), lower);
    EXPECT_GT(lower, 20);

    // A commune in another department than its code's first digits say.
    p.cpv1->setText(QStringLiteral("eloise"));
    QTest::mouseClick(p.Command65, Qt::LeftButton);
    ASSERT_EQ(p.cpv[0]->count(), 1);
    EXPECT_EQ(p.cpv[0]->item(0)->text(), "ELOISE (01200)");
    EXPECT_EQ(p.cp->text(), "01200");
    // Department and region come from the data, not from the code's first digits.
    EXPECT_EQ(p.cpd->text(), "74 Haute-Savoie");
    EXPECT_EQ(p.cpr->text(), "Auvergne-Rhône-Alpes");

    // Overseas codes take three digits for the department, and 20xxx maps to 2A, not 20.
    p.cp->setText(QStringLiteral("971"));
    QTest::mouseClick(p.Command64, Qt::LeftButton);
    EXPECT_EQ(p.cpd->text(), "971 Guadeloupe");
    EXPECT_EQ(p.cpr->text(), "Guadeloupe");
    p.cp->setText(QStringLiteral("97400"));
    QTest::mouseClick(p.Command64, Qt::LeftButton);
    EXPECT_EQ(p.cpd->text(), "974 La Réunion");
    EXPECT_EQ(p.cpr->text(), "La Réunion");
    p.cp->setText(QStringLiteral("20000"));
    QTest::mouseClick(p.Command64, Qt::LeftButton);
    EXPECT_EQ(p.cpv[0]->item(0)->text(), "AJACCIO (20000)");
    EXPECT_EQ(p.cpd->text(), "2A Corse-du-Sud");
    EXPECT_EQ(p.cpr->text(), "Corse");
    p.cp->setText(QStringLiteral("98"));
    QTest::mouseClick(p.Command64, Qt::LeftButton);
    EXPECT_EQ(p.cpd->text(), "980 Monaco");

    // Both boxes empty: lists and boxes emptied, nothing searched.
    p.cp->setText(QStringLiteral(" "));
    p.cpv1->clear();
    QTest::mouseClick(p.Command64, Qt::LeftButton);
    EXPECT_EQ(p.cpv[0]->count(), 0);
    EXPECT_TRUE(p.cpd->text().isEmpty());
    EXPECT_TRUE(p.cpr->text().isEmpty());

    // Nothing found, or no data file: empty results, the code as typed.
    p.cp->setText(QStringLiteral("00"));
    QTest::mouseClick(p.Command64, Qt::LeftButton);
    EXPECT_EQ(p.cpv[0]->count(), 0);
    EXPECT_EQ(p.cp->text(), "00");
    // A missing data file gives empty results and leaves no busy cursor.
    QFile::remove(file("codes_postaux.dat"));
    p.cp->setText(QStringLiteral("75"));
    QTest::mouseClick(p.Command64, Qt::LeftButton);
    EXPECT_EQ(p.cpv[0]->count(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MoneyPagesTest, NameDayPageShowsTheDayOfTheChosenName)
{
    // Each line gives a date in dd/mm form followed by the names. There are three lines and three
    // entries, though the first line names two people.
    writeFile("prenoms.txt", "01/01Marie, Maria\r\n02/01Basile\r\n03/01Geneviève\r\n");
    // The name list is filled by the start-up loader, so it must run before the window is opened.
    shell::load_start_data();  // the start-up loader's work at the main window's load
    calculator::NameDayPage& n = *open().nameDays;
    ASSERT_EQ(n.pr1->count(), 3);
    EXPECT_EQ(n.pr1->item(2)->text(), "Geneviève");
    n.pr1->setCurrentRow(2);
    EXPECT_EQ(n.pr2->text(), "03/01");
    n.pr1->setCurrentRow(0);
    EXPECT_EQ(n.pr2->text(), "01/01");
}

}  // namespace
