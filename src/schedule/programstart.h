#pragma once

#include <QString>
#include <QStringList>

// Starts one of Pausa's programs on its own, outside the unit this process
// runs in: a break of the timer's runs in the user service, and the manager
// ends every process of the service with the break. The program gets a
// scope of its own from the user manager, as a desktop's launcher gives
// one; where there is no manager it is only started. Throws the program's
// error where the program cannot start. Never waits for the manager.
void startOnItsOwn(const QString &program, const QStringList &arguments);
