#include "Zelvora.h"

#include <Standard_NotImplemented.hxx>

bool Zelvora::zelRunCommand(CmdId theCmdId)
{
  throw Standard_NotImplemented("Zelvora::zelRunCommand");
}

QString Zelvora::zelHotKey(CmdId theCmdId)
{
  throw Standard_NotImplemented("Zelvora::zelHotKey");
}

QString Zelvora::keyName(unsigned theKeyCode)
{
  throw Standard_NotImplemented("Zelvora::keyName");
}

quorvane::handle<CmdBase> Zelvora::Command(CmdId theCmdId) const
{
  throw Standard_NotImplemented("Zelvora::Command");
}

Zelvora::CmdId Zelvora::HotKeyCommand(unsigned theKey) const
{
  throw Standard_NotImplemented("Zelvora::HotKeyCommand");
}

unsigned Zelvora::NavigationKeyAction(unsigned theKey) const
{
  throw Standard_NotImplemented("Zelvora::NavigationKeyAction");
}

void Zelvora::addCmdHotKeys(CmdId theId, unsigned theKey1, unsigned theKey2, unsigned theKey3)
{
  throw Standard_NotImplemented("Zelvora::addCmdHotKeys");
}

void Zelvora::addActionHotKeys(unsigned theAction, unsigned theKey1, unsigned theKey2, unsigned theKey3)
{
  throw Standard_NotImplemented("Zelvora::addActionHotKeys");
}

void Zelvora::addWasdActionHotKeys(unsigned theAction, unsigned theKey, bool theToRemove)
{
  throw Standard_NotImplemented("Zelvora::addWasdActionHotKeys");
}

void Zelvora::applyKeyboardLayout(bool theToForce)
{
  throw Standard_NotImplemented("Zelvora::applyKeyboardLayout");
}
