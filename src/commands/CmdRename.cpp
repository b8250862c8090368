#include "CmdRename.h"

#include <CmdAppItem.h>
#include <MsgPrinter.h>
#include <TreeModel.h>
#include <ZelDocument.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QCoreApplication>

namespace
{
  QString fromUtf8(const TCollection_AsciiString& theText)
  {
    return QString::fromUtf8(theText.ToCString(), theText.Length());
  }

  //! Stores theName on theLabel; the name it had before (empty when none).
  QString setName(const TDF_Label& theLabel, const TCollection_AsciiString& theName)
  {
    const QString anOld = fromUtf8(ZelDocument::ReadNameAttribute(theLabel));
    TDataStd_Name::Set(theLabel, TCollection_ExtendedString(theName, true));
    return anOld;
  }

  void sendRenamed(const char* theText, const QString& theOld, const TCollection_AsciiString& theNew)
  {
    MsgPrinter::SendToast(QCoreApplication::translate("CmdRename", theText).arg(theOld, fromUtf8(theNew)), true);
  }
}

int CmdRename::perform()
{
  if (myEntry.IsEmpty() || (myProductName.IsEmpty() && myInstanceName.IsEmpty()))
    return 1;

  const quorvane::handle<ZelDocument>& aDoc = App()->ItemDocument();
  TDF_Label aLabel;
  if (!aDoc.IsNull() && !aDoc->Document().IsNull())
    TDF_Tool::Label(aDoc->Document()->GetData(), myEntry, aLabel, false);
  if (aLabel.IsNull())
  {
    Message::DefaultMessenger()->Send("Error: Zelvora::CmdRename - cannot get label from XCAF document!",
                                      Message_Fail);
    return 1;
  }

  TreeModel* aTree = App()->ItemTreeModel();
  const QString aNewProduct = fromUtf8(myProductName);
  TDF_Label aProduct;
  if (!myProductName.IsEmpty() && XCAFDoc_ShapeTool::GetReferredShape(aLabel, aProduct))
  {
    const QString anOld = setName(aProduct, myProductName);
    sendRenamed(QT_TRANSLATE_NOOP("CmdRename", "Product name '%1' has been changed to '%2'"), anOld, myProductName);
    if (aTree != nullptr)
    {
      TDF_LabelSequence aUsers;
      XCAFDoc_ShapeTool::GetUsers(aProduct, aUsers);
      for (TDF_LabelSequence::Iterator anIter(aUsers); anIter.More(); anIter.Next())
        aTree->rename(aNewProduct, QString(), fromUtf8(TDF_Tool::Entry(anIter.Value())), aTree->rootItem());
    }
  }
  if (!myInstanceName.IsEmpty())
  {
    const QString anOld = setName(aLabel, myInstanceName);
    sendRenamed(QT_TRANSLATE_NOOP("CmdRename", "Instance name '%1' has been changed to '%2'"), anOld, myInstanceName);
  }
  if (aTree != nullptr)
    aTree->rename(aNewProduct, fromUtf8(myInstanceName), fromUtf8(myEntry), aTree->rootItem());
  return 0;
}
