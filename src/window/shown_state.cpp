#include "window/shown_state.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEvent>
#include <QWidget>

namespace {

// An object on the accessibility bus: the connection's name and the object's path, as the
// state-change signal carries it.
struct ObjectReference {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ObjectReference& reference) {
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ObjectReference& reference) {
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

}  // namespace

Q_DECLARE_METATYPE(ObjectReference)

namespace vilkara::qt {

namespace {

// The toolkit's own connection to the accessibility bus and its names for objects on it.
const QString kBusName = QStringLiteral("a11y");
const QString kObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

void announceVisible(QWidget* widget, bool visible) {
    if (!QAccessible::isActive()) return;
    const QDBusConnection bus(kBusName);
    if (!bus.isConnected()) return;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face) return;
    const QString path = kObjectPathPrefix + QString::number(QAccessible::uniqueId(face));
    const ObjectReference self{bus.baseService(), QDBusObjectPath(path)};
    const ObjectReference root{bus.baseService(), QDBusObjectPath(kRootPath)};
    QDBusMessage signal = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    signal << QStringLiteral("visible") << (visible ? 1 : 0) << 0
           << QVariant::fromValue(QDBusVariant(QVariant::fromValue(self)))
           << QVariant::fromValue(root);
    bus.send(signal);
}

class ShownStateWatcher final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide) {
            auto* widget = static_cast<QWidget*>(watched);
            // Shown with a hidden window, a widget is not on screen yet; the window's own
            // showing brings the reader to it.
            if (widget->window()->isVisible()) announceVisible(widget, e->type() == QEvent::Show);
        }
        return false;
    }
};

}  // namespace

void announceShownStates(QWidget* client) {
    static const bool registered = [] {
        qDBusRegisterMetaType<ObjectReference>();
        return true;
    }();
    (void)registered;
    auto* watcher = new ShownStateWatcher(client);
    for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->installEventFilter(watcher);
    }
}

}  // namespace vilkara::qt
