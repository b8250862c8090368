#include "CmdSaveLogFile.h"

#include "CmdAppItem.h"

#include <MsgModel.h>
#include <MsgPrinter.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <QCoreApplication>

int CmdSaveLogFile::perform()
{
  MsgModel* aModel = App() != nullptr && App()->ItemQuick() != nullptr ? MsgModel::getInstance(App()->ItemQuick()) : nullptr;
  const QString aPath = QString::fromUtf8(myFilePath.ToCString(), myFilePath.Length());
  if (aModel != nullptr && aModel->save(aPath))
  {
    MsgPrinter::SendToast(QCoreApplication::translate("CmdSaveLogFile", "Log file '%1' successfully saved").arg(aPath), true);
    return 0;
  }
  TCollection_AsciiString aText = TCollection_AsciiString("Log can not be saved to file '") + myFilePath + "'!";
  if (aModel != nullptr && !aModel->LastSaveError().isEmpty())
    aText += TCollection_AsciiString("\n") + aModel->LastSaveError().toUtf8().constData();
  Message::DefaultMessenger()->Send(aText, Message_Fail, true);
  return 1;
}
