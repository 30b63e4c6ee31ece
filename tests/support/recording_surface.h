#pragma once

#include "platform/print_surface.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

// A page that records what is printed on it. A text is 20 twips high per point of type and 10
// twips wide per point and character, unless a test gives rules of its own (the real printer's).
class RecordingSurface : public PrintSurface {
public:
    // One text as printed: where, in which type, on which page (from 1), and how large.
    struct Printed {
        QString text;
        int x = 0, y = 0;
        bool bold = false;
        double size = 0;
        int page = 1;
        bool italic = false;
        int width = 0, height = 0;
    };
    // How a text is measured in the surface's current type; none: the fixed rule above.
    using Rule = std::function<int(const RecordingSurface&, const QString&)>;
    Rule widthRule;
    Rule heightRule;

    int pageWidth() const override { return width; }
    int pageHeight() const override { return height; }
    int currentX() const override { return x; }
    int currentY() const override { return y; }
    void setCurrentX(int value) override { x = value; }
    void setCurrentY(int value) override { y = value; }
    QString fontName() const override { return font; }
    double fontSize() const override { return size; }
    bool fontBold() const override { return bold; }
    void setFontName(const QString& name) override { font = name; }
    void setFontSize(double points) override { size = points; }
    void setFontBold(bool value) override { bold = value; }
    bool fontItalic() const override { return italic; }
    void setFontItalic(bool value) override { italic = value; }
    void setForeColor(quint32) override {}
    int textHeight(const QString& text) const override {
        return heightRule ? heightRule(*this, text) : int(size * 20);
    }
    int textWidth(const QString& text) const override {
        return widthRule ? widthRule(*this, text) : int(text.size() * size * 10);
    }
    void printText(const QString& text, bool endLine) override {
        if (onPrint)
            onPrint(text);
        log << QStringLiteral("text %1 at %2,%3 %4 %5pt%6")
                   .arg(text)
                   .arg(x)
                   .arg(y)
                   .arg(font)
                   .arg(size)
                   .arg(bold ? " bold" : "");
        if (!text.isEmpty())
            printed.append({text, x, y, bold, size, page, italic, textWidth(text), textHeight(text)});
        if (endLine) {
            x = 0;
            y += textHeight(text);
        } else {
            x += textWidth(text);
        }
    }
    void drawLine(int x1, int y1, int x2, int y2, quint32 colour) override {
        log << QStringLiteral("line %1,%2-%3,%4 &H%5").arg(x1).arg(y1).arg(x2).arg(y2).arg(colour, 0, 16);
        x = x2;
        y = y2;
    }
    void newPage() override {
        log << "new page";
        ++page;
        x = y = 0;
    }
    void endDocument() override {
        log << "end";
        ended = true;
    }
    void abortDocument() override {
        log << "abort";
        aborted = true;
    }

    // The texts printed, in order.
    QStringList texts() const {
        QStringList all;
        for (const Printed& p : printed)
            all << p.text;
        return all;
    }
    // The first text equal to `text`, or nullptr.
    const Printed* find(const QString& text, int from = 0) const {
        for (int i = from; i < printed.size(); ++i)
            if (printed[i].text == text)
                return &printed[i];
        return nullptr;
    }
    // The texts printed on one line (the same page and y), left to right as printed.
    QStringList lineAt(int pageNumber, int lineY) const {
        QStringList line;
        for (const Printed& p : printed)
            if (p.page == pageNumber && p.y == lineY)
                line << p.text;
        return line;
    }
    // Every line (page, y) in print order, as the texts on it.
    QList<QStringList> lines() const {
        QList<QStringList> all;
        int lastPage = -1, lastY = -1;
        for (const Printed& p : printed) {
            if (p.page != lastPage || p.y != lastY)
                all.append(QStringList());
            all.last() << p.text;
            lastPage = p.page;
            lastY = p.y;
        }
        return all;
    }

    // Every text that overlaps another text of its page, or passes the left margin or the right
    // edge of the body (as far from the right of the page as the margin is from the left), each
    // described; none when the page is clean.
    QStringList misplaced(int margin = 720) const {
        QStringList found;
        const auto where = [](const Printed& p) {
            return QStringLiteral("\"%1\" (page %2, %3..%4, y %5)")
                .arg(p.text)
                .arg(p.page)
                .arg(p.x)
                .arg(p.x + p.width)
                .arg(p.y);
        };
        for (int i = 0; i < printed.size(); ++i) {
            const Printed& a = printed[i];
            if (a.x < margin || a.x + a.width > width - margin)
                found << QStringLiteral("past the margin: ") + where(a);
            for (int j = i + 1; j < printed.size(); ++j) {
                const Printed& b = printed[j];
                if (a.page != b.page || a.text.trimmed().isEmpty() || b.text.trimmed().isEmpty())
                    continue;
                const bool across = a.x < b.x + b.width && b.x < a.x + a.width;
                const bool down = a.y < b.y + b.height && b.y < a.y + a.height;
                if (across && down)
                    found << where(a) + QStringLiteral(" overlaps ") + where(b);
            }
        }
        return found;
    }

    QStringList log;
    QList<Printed> printed;
    int x = 0, y = 0;
    int width = 11520;
    int height = 15840;
    int page = 1;
    QString font = "Arial";
    double size = 12;
    bool bold = true;
    bool italic = false;
    bool ended = false;
    bool aborted = false;
    // Runs before each text is printed (a test may throw from it).
    std::function<void(const QString&)> onPrint;
};

// Print jobs on recording surfaces: maker() hands a dialog one job a copy; the jobs stay here.
class RecordedPrintJobs {
public:
    std::deque<RecordingSurface> jobs;
    // Set on every new job (size, failures).
    std::function<void(RecordingSurface&)> prepare;

    std::function<std::unique_ptr<PrintSurface>(const QString&)> maker() {
        return [this](const QString&) -> std::unique_ptr<PrintSurface> {
            jobs.emplace_back();
            if (prepare)
                prepare(jobs.back());
            return std::make_unique<Forwarding>(jobs.back());
        };
    }

private:
    // The job the dialog owns; what it prints goes to the recorded surface kept here.
    class Forwarding : public PrintSurface {
    public:
        explicit Forwarding(RecordingSurface& to) : to_(to) {}
        int pageWidth() const override { return to_.pageWidth(); }
        int pageHeight() const override { return to_.pageHeight(); }
        int currentX() const override { return to_.currentX(); }
        int currentY() const override { return to_.currentY(); }
        void setCurrentX(int x) override { to_.setCurrentX(x); }
        void setCurrentY(int y) override { to_.setCurrentY(y); }
        QString fontName() const override { return to_.fontName(); }
        double fontSize() const override { return to_.fontSize(); }
        bool fontBold() const override { return to_.fontBold(); }
        void setFontName(const QString& name) override { to_.setFontName(name); }
        void setFontSize(double points) override { to_.setFontSize(points); }
        void setFontBold(bool bold) override { to_.setFontBold(bold); }
        bool fontItalic() const override { return to_.fontItalic(); }
        void setFontItalic(bool italic) override { to_.setFontItalic(italic); }
        void setForeColor(quint32 bgr) override { to_.setForeColor(bgr); }
        int textHeight(const QString& text) const override { return to_.textHeight(text); }
        int textWidth(const QString& text) const override { return to_.textWidth(text); }
        void printText(const QString& text, bool endLine) override { to_.printText(text, endLine); }
        void drawLine(int x1, int y1, int x2, int y2, quint32 bgr) override { to_.drawLine(x1, y1, x2, y2, bgr); }
        void newPage() override { to_.newPage(); }
        void endDocument() override { to_.endDocument(); }
        void abortDocument() override { to_.abortDocument(); }

    private:
        RecordingSurface& to_;
    };
};
