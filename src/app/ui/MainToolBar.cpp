/*
 * Builds the toolbar from its table, one widget per row, and files each under its name. A button's
 * picture comes from the desktop theme, or is drawn from letters when the theme has none. A user's
 * click runs the row's command inside RunReported. SetDown and Down change and read the pressed
 * state from code without running a command, so a caller that wants the command's effect has to
 * run it as well.
 */
#include "app/ui/MainToolBar.h"

#include "app/Commands.h"
#include "app/MainToolBarButtons.h"
#include "app/ToolBarIcons.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/FlowLayout.h"
#include "platform/ui/QtText.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QFrame>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QToolButton>

namespace {

constexpr int IconSize = 24;
constexpr int SeparatorWidth = 8;

// The image of a button: the initials of its hint (of its name when it has
// none) on the colour of its group.
QString Initials(const TToolButtonDef& button) {
    // The comparison is case-sensitive: "Set" is left out, while "set" would give a letter.
    static const QStringList skipped = {QStringLiteral("vs"),  QStringLiteral("of"),
                                        QStringLiteral("the"), QStringLiteral("dir"),
                                        QStringLiteral("from"), QStringLiteral("Set"),
                                        QStringLiteral("Sets"), QStringLiteral("to")};
    QString source = ToQString(button.Hint);
    // Without a hint the name is split where a small letter meets a capital:
    // "SelectNodesToolButton" becomes "SelectNodes", then "Select Nodes", and gives "SN".
    if (source.isEmpty()) {
        source = ToQString(button.Name).remove(QStringLiteral("ToolButton"));
        source.replace(QRegularExpression(QStringLiteral("([a-z])([A-Z])")),
                       QStringLiteral("\\1 \\2"));
    }
    QString initials;
    const QStringList words =
        source.split(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), Qt::SkipEmptyParts);
    // Takes the first character of each remaining word in its own case, three at most: "View from
    // the top left" gives "Vtl".
    for (const QString& word : words) {
        if (skipped.contains(word))
            continue;
        initials += word.at(0);
        if (initials.size() == 3)
            break;
    }
    return initials;
}

// The group's number is the index into the ten colours, so group values must lie in 0 to 9 and a
// further group needs a colour here.
QColor GroupColour(TToolBarGroup group) {
    static const QColor colours[] = {
        QColor(0x3b, 0x6e, 0xa8), QColor(0x2e, 0x8b, 0x57), QColor(0x8e, 0x6c, 0x1f),
        QColor(0xa0, 0x3c, 0x3c), QColor(0x55, 0x55, 0x88), QColor(0x44, 0x77, 0x77),
        QColor(0x7a, 0x4a, 0x8a), QColor(0xb0, 0x5a, 0x20), QColor(0x2a, 0x7f, 0xa0),
        QColor(0x60, 0x60, 0x60)};
    return colours[static_cast<int>(group)];
}

// The icon of the desktop's freely licensed theme (Adwaita, from the
// distribution's package) of that name, in each size it has, in colour where
// the theme has it so; a null icon where the theme is not installed.
QIcon ThemeIcon(const std::string& name) {
    QIcon icon;
    const QStringList themes = QStandardPaths::locateAll(
        QStandardPaths::GenericDataLocation, QStringLiteral("icons/Adwaita"),
        QStandardPaths::LocateDirectory);
    const QString plain = ToQString(name);
    const QStringList files = {plain + QStringLiteral(".png"),
                               plain + QStringLiteral("-symbolic.symbolic.png")};
    // Looks for one file per size. The plain name is tried in all theme folders before the
    // symbolic one, so a symbolic picture is used only where no plain one exists at that size.
    // Sizes without a file are left out, and the icon stays null if none has one.
    for (int size : {16, 24, 32, 48}) {
        QString found;
        for (const QString& file : files)
            for (const QString& theme : themes)
                for (const char* kind : {"legacy", "actions", "mimetypes", "apps"}) {
                    const QString path = QStringLiteral("%1/%2x%2/%3/%4")
                                             .arg(theme).arg(size).arg(QLatin1String(kind), file);
                    if (found.isEmpty() && QFileInfo::exists(path))
                        found = path;
                }
        if (!found.isEmpty())
            icon.addFile(found, QSize(size, size));
    }
    return icon;
}

QIcon LetterIcon(const TToolButtonDef& button) {
    QPixmap pixmap(IconSize, IconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(GroupColour(button.Group));
    // The half-pixel inset keeps the antialiased edge inside the pixmap.
    painter.drawRoundedRect(QRectF(0.5, 0.5, IconSize - 1, IconSize - 1), 4, 4);
    const QString text = Initials(button);
    QFont font = painter.font();
    font.setBold(true);
    // Three letters need the smaller 8 pixel type to fit; one or two get 10.
    font.setPixelSize(text.size() > 2 ? 8 : 10);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, text);
    return QIcon(pixmap);
}

// Falls back to letters in both cases: when the button has no theme icon name, and when the theme
// yields no picture for it.
QIcon ButtonIcon(const TToolButtonDef& button) {
    if (const std::string name = ToolButtonIconName(button.Name); !name.empty())
        if (QIcon icon = ThemeIcon(name); !icon.isNull())
            return icon;
    return LetterIcon(button);
}

QWidget* MakeSeparator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedSize(SeparatorWidth, TMainToolBar::ButtonSize);
    return line;
}

} // namespace

// The flow layout wraps, so the height depends on the width. The size policy has to say so, or the
// parent's layout would not ask for the height of the extra rows.
TMainToolBar::TMainToolBar(const TCommandTable& commands, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GeneralToolBar"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    auto* layout = new TFlowLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    for (const TToolButtonDef& row : MainToolBarButtons()) {
        QWidget* item = nullptr;
        if (row.Kind == TToolButtonKind::Separator) {
            item = MakeSeparator(this);
        } else {
            auto* button = new QToolButton(this);
            button->setFixedSize(ButtonSize, ButtonSize);
            button->setIconSize(QSize(IconSize, IconSize));
            button->setAutoRaise(true);
            button->setIcon(ButtonIcon(row));
            button->setToolTip(ToQString(ToolButtonTip(row)));
            button->setStatusTip(ToQString(ToolButtonTip(row)));
            // A click on the toolbar leaves the keyboard focus where it was, for instance in a
            // field being edited.
            button->setFocusPolicy(Qt::NoFocus);
            if (row.Kind == TToolButtonKind::Check) {
                button->setCheckable(true);
                if (row.CheckGroup > 0) {
                    // The first button of a check group creates the QButtonGroup, which is
                    // exclusive by default; later ones join it. Check buttons with group 0 stay
                    // independent.
                    QButtonGroup*& group = fCheckGroups[row.CheckGroup];
                    if (!group)
                        group = new QButtonGroup(this);
                    group->addButton(button);
                }
            }
            // The command table is captured by reference and must outlive the buttons, while
            // command and sender are copies. The signal is clicked and not toggled, so SetDown
            // does not set off a command.
            connect(button, &QToolButton::clicked, button,
                    [&commands, command = row.Command, sender = row.Name] {
                        RunReported([&] { commands.Run(command, sender); });
                    });
            item = button;
        }
        item->setObjectName(ToQString(row.Name));
        if (row.Disabled)
            item->setEnabled(false);
        if (row.Hidden)
            item->setVisible(false);
        layout->addWidget(item);
        fItems.insert(ToQString(row.Name), item);
    }
}

// The cast gives nullptr for a separator as well as for an unknown name, so SetDown and Down need
// only one test.
QToolButton* TMainToolBar::Button(const QString& name) const {
    return qobject_cast<QToolButton*>(Item(name));
}

// Does nothing when the button is missing or already in the wanted state.
void TMainToolBar::SetDown(const QString& name, bool down) {
    QToolButton* button = Button(name);
    if (!button || button->isChecked() == down)
        return;
    QButtonGroup* group = button->group();
    // An exclusive group refuses to release its pressed button.
    const bool exclusive = group && group->exclusive();
    // Exclusivity is lifted only for a release and restored right after. With A pressed,
    // SetDown(A, false) leaves the whole group released. A press needs no such step, as the group
    // itself releases the other button.
    if (exclusive && !down)
        group->setExclusive(false);
    button->setChecked(down);
    if (exclusive && !down)
        group->setExclusive(true);
}

bool TMainToolBar::Down(const QString& name) const {
    const QToolButton* button = Button(name);
    return button && button->isChecked();
}
