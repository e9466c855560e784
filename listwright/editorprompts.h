#pragma once
// The messages and questions the master list editor puts to the teacher. The program
// shows message boxes; tests answer through a scripted implementation without a screen.
#include <QString>

#include <optional>

class QWidget;

namespace drill {

class EditorPrompts
{
public:
    enum class Icon { None, Information, Warning, Critical, Question };

    virtual ~EditorPrompts() = default;
    virtual void message(const QString &title, const QString &text, Icon icon) = 0;
    // Yes/No; true for Yes.
    virtual bool yesNo(const QString &title, const QString &text, Icon icon) = 0;
    // OK/Cancel; true for OK.
    virtual bool okCancel(const QString &title, const QString &text, Icon icon) = 0;
    // A line of text; nothing when cancelled.
    virtual std::optional<QString> askText(const QString &title, const QString &prompt,
                                           const QString &defaultText) = 0;
};

inline constexpr char kAttention[] = "Attention";

// Message boxes over a parent window.
class MessageBoxPrompts : public EditorPrompts
{
public:
    explicit MessageBoxPrompts(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    void message(const QString &title, const QString &text, Icon icon) override;
    bool yesNo(const QString &title, const QString &text, Icon icon) override;
    bool okCancel(const QString &title, const QString &text, Icon icon) override;
    std::optional<QString> askText(const QString &title, const QString &prompt,
                                   const QString &defaultText) override;

private:
    QWidget *m_parent = nullptr;
};

} // namespace drill
