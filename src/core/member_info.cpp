/*
 * Reads, checks and writes two registry values, with app.settings as the copy in memory.
 * ReadMemberInfo fills that copy and ModifyMemberInfo judges the typed texts against it, so it
 * must be filled before a change is made. Both fields are checked before either is written, so a
 * refusal changes nothing.
 */
#include "core/member_info.h"

#include "core/app_state.h"
#include "platform/registry_store.h"

namespace {
const QString kOwner = QStringLiteral("RegisteredOwner");
const QString kOrganization = QStringLiteral("RegisteredOrganization");

void store(AppState& app, const QString& name, QString& field, const QString& typed) {
    // Nothing typed where nothing was ever stored: the value stays as it is.
    if (typed.isEmpty() && field == NotCreated())
        return;
    field = typed;
    SetRegValue(RegistryRoot::LocalMachine, OwnerKeyPath(app), name, typed);
}
}  // namespace

QString OwnerKeyPath(const AppState& app) {
    // Reading and writing both take their key from here, so they cannot drift apart.
    return app.settings.WindowsNTFamily ? QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion")
                                        : QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion");
}

QString ShownMemberText(const QString& value) { return value == NotCreated() ? QString() : value; }

MemberInfoRefusal ModifyMemberInfo(AppState& app, const QString& owner, const QString& organization) {
    const QString newOwner = owner.trimmed();
    const QString newOrganization = organization.trimmed();
    // With "Ann" held, a typed blank trims to empty and is refused; with the not-created marker
    // held, the shown text is empty and the same blank passes.
    if (newOwner.isEmpty() && !ShownMemberText(app.settings.WindowsOwner).trimmed().isEmpty())
        return MemberInfoRefusal::Owner;
    if (newOrganization.isEmpty() && !ShownMemberText(app.settings.WindowsOrganization).trimmed().isEmpty())
        return MemberInfoRefusal::Organization;
    store(app, kOwner, app.settings.WindowsOwner, newOwner);
    store(app, kOrganization, app.settings.WindowsOrganization, newOrganization);
    return MemberInfoRefusal::None;
}

void ReadMemberInfo(AppState& app) {
    app.settings.WindowsOwner = GetRegValue(RegistryRoot::LocalMachine, OwnerKeyPath(app), kOwner);
    app.settings.WindowsOrganization = GetRegValue(RegistryRoot::LocalMachine, OwnerKeyPath(app), kOrganization);
}
