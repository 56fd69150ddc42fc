/*
 * Checks the window against the midend's form, control by control, and returns the first mismatch
 * as a sentence, or an empty string when all match. Menu controls are checked against their
 * actions (text, enabled, visible). Every other control is checked against its widget for object
 * name, visibility and enabled state, then for place. Buttons and labels go on to caption, palette
 * colours and spoken name, and buttons also to checked state. The status line is compared last, so
 * a control's mismatch is always reported before it.
 */
#include "mirror.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "window/control_widgets.h"

namespace vilkara::testing {

namespace {

// Copies the control's name into a std::string so it can be joined with the message text by +.
std::string name(ControlId id) {
    return std::string(controlName(id));
}

QColor colour(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

QString accessibleName(const QWidget* w) {
    // queryAccessibleInterface takes a non-const object, hence the const_cast; with no interface
    // the spoken name counts as empty.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w));
    return face ? face->text(QAccessible::Name) : QString();
}

// An empty result means the shown text equals the caption; callers test it with !empty().
std::string textProblem(ControlId id, const QString& shown, const std::string& caption) {
    if (shown.toStdString() == caption) return {};
    return name(id) + " reads \"" + shown.toStdString() + "\", its control \"" + caption + "\"";
}

}  // namespace

std::string mirrorProblem(qt::MachineWindow& window) {
    Midend& midend = window.midend();
    const Form& m = midend.form();
    // Settled once for all of them: settling once per control was most of the check's time.
    const auto views = midend.views();
    // Form and views are both indexed by the ControlId's value, so both must hold one entry per
    // control in enum order.
    for (const ControlId id : kAllControls) {
        const Control& c = m[static_cast<std::size_t>(id)];
        const ControlView& v = views[static_cast<std::size_t>(id)];
        // A menu command has no widget or place of its own, so only its action's text, enabled
        // state and visibility are compared.
        if (c.kind == ControlKind::Menu) {
            const QAction* action = window.actionFor(id);
            if (!action) return name(id) + " has no action";
            if (action->text().toStdString() != c.caption) return name(id) + ": action text";
            if (action->isEnabled() != c.enabled) return name(id) + ": action enabled state";
            if (action->isVisible() != c.visible) return name(id) + ": action visibility";
            continue;
        }
        const QWidget* w = window.widgetFor(id);
        if (!w) return name(id) + " has no widget";
        if (w->objectName().toStdString() != name(id)) return name(id) + ": object name";
        // isVisibleTo(&window) asks whether the widget would show if the window did, so the check
        // does not depend on the window being on screen.
        if (w->isVisibleTo(&window) != c.visible) {
            return name(id) + (c.visible ? " is hidden but should show" : " shows but is hidden");
        }
        if (w->isEnabled() != c.enabled) {
            return name(id) + (c.enabled ? " is disabled but should be enabled" : " is enabled");
        }
        // A line control need only cover both end points: a line from (10, 20) to (90, 20) passes
        // for any widget whose rectangle contains both points, edges included.
        if (c.kind == ControlKind::Line) {
            const QPoint ends[] = {QPoint(int(c.x1), int(c.y1)), QPoint(int(c.x2), int(c.y2))};
            for (const QPoint& end : ends) {
                if (!w->geometry().contains(end)) return name(id) + " misses an end point";
            }
            continue;
        }
        // Position and size must match exactly, though the message names only the x coordinates
        // even when y, width or height differ.
        if (w->geometry() != QRect(c.left, c.top, c.width, c.height)) {
            return name(id) + " is at x " + std::to_string(w->x()) + ", its control at left " +
                   std::to_string(c.left);
        }
        if (c.kind == ControlKind::Button) {
            // The static_cast assumes every Button control's widget is a QPushButton.
            const auto* b = static_cast<const QPushButton*>(w);
            if (auto bad = textProblem(id, b->text(), c.caption); !bad.empty()) return bad;
            // The face is compared with the control's back colour, but the caption with the view's
            // text colour rather than the control's fore colour.
            if (b->palette().color(QPalette::Button) != colour(c.back) ||
                b->palette().color(QPalette::ButtonText) != colour(v.text)) {
                return name(id) + ": button colours";
            }
            if (accessibleName(b).toStdString() != v.spoken) {
                return name(id) + " is said \"" + accessibleName(b).toStdString() + "\"";
            }
            // The checked state is compared only when the view gives one; the button must then
            // also be checkable.
            if (v.held) {
                if (!b->isCheckable() || b->isChecked() != *v.held) return name(id) + ": checked";
            }
        } else if (c.kind == ControlKind::Label) {
            const auto* l = static_cast<const QLabel*>(w);
            if (auto bad = textProblem(id, l->text(), c.caption); !bad.empty()) return bad;
            if (l->palette().color(QPalette::Window) != colour(c.back) ||
                l->palette().color(QPalette::WindowText) != colour(c.fore)) {
                return name(id) + ": label colours";
            }
            if (accessibleName(l).toStdString() != v.spoken) {
                return name(id) + " is said \"" + accessibleName(l).toStdString() + "\"";
            }
        }
    }
    if (window.statusMessage()->text().toStdString() != midend.status()) {
        return "the status line reads \"" + window.statusMessage()->text().toStdString() + "\"";
    }
    return {};
}

}  // namespace vilkara::testing
