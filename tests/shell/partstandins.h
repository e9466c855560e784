#pragma once
// Stand-ins for the parts the main window drives. Each takes the place of the window's
// part while it lives and passes every call on to that part; a test derives from it and
// overrides the calls it wants to see or answer itself.
#include "trainer/shell/mainwindow.h"

namespace drill {

class RunStandIn : public ShellRun
{
public:
    explicit RunStandIn(MainWindow &window) : m_window(window), m_part(window.run())
    {
        window.setParts(*this, window.pages(), window.report());
    }
    ~RunStandIn() override { m_window.setParts(m_part, m_window.pages(), m_window.report()); }

    bool keyWaitArmed() const override { return m_part.keyWaitArmed(); }
    void keyDuringRun(QChar key) override { m_part.keyDuringRun(key); }
    bool inResult() const override { return m_part.inResult(); }
    void resultKey(int key, QChar text) override { m_part.resultKey(key, text); }
    void answerEntered(const QString &answer) override { m_part.answerEntered(answer); }
    void startExercise() override { m_part.startExercise(); }
    void stopExercise() override { m_part.stopExercise(); }
    void tickingOff() override { m_part.tickingOff(); }
    void setPointsToday(int tenths) override { m_part.setPointsToday(tenths); }

protected:
    // Lets derived test classes reach the window they stand in.
    MainWindow &window() const { return m_window; }

private:
    MainWindow &m_window;
    ShellRun &m_part;
};

class PagesStandIn : public ShellPages
{
public:
    // As with RunStandIn, the pages part is saved before setParts installs this object.
    explicit PagesStandIn(MainWindow &window) : m_window(window), m_part(window.pages())
    {
        window.setParts(window.run(), *this, window.report());
    }
    ~PagesStandIn() override { m_window.setParts(m_window.run(), m_part, m_window.report()); }

    void buildCatalogue() override { m_part.buildCatalogue(); }
    void startSession(const Session &session) override { m_part.startSession(session); }
    bool loadCurrentList(const Session &session) override { return m_part.loadCurrentList(session); }
    void chooseActivity(int menuEntry) override { m_part.chooseActivity(menuEntry); }
    void arrowKey(bool next) override { m_part.arrowKey(next); }
    void showListSelection() override { m_part.showListSelection(); }
    // Both slider indexes are passed on in the same order.
    void focusSlider(int reciteIndex, int spellingIndex) override { m_part.focusSlider(reciteIndex, spellingIndex); }
    void cycleOption(int optionIndex) override { m_part.cycleOption(optionIndex); }
    bool editorTakesKeys() const override { return m_part.editorTakesKeys(); }
    void clearAudio() override { m_part.clearAudio(); }

protected:
    MainWindow &window() const { return m_window; }

private:
    MainWindow &m_window;
    // The replaced pages part, not owned.
    ShellPages &m_part;
};

class ReportStandIn : public ShellReport
{
public:
    // Saves the report part, then takes its place.
    explicit ReportStandIn(MainWindow &window) : m_window(window), m_part(window.report())
    {
        window.setParts(window.run(), window.pages(), *this);
    }
    ~ReportStandIn() override { m_window.setParts(m_window.run(), m_window.pages(), m_part); }

    void showReport() override { m_part.showReport(); }
    bool pageKey(bool forward) override { return m_part.pageKey(forward); }

protected:
    MainWindow &window() const { return m_window; }

private:
    MainWindow &m_window;
    // The replaced report part, not owned.
    ShellReport &m_part;
};

} // namespace drill
