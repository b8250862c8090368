#include <XmlLDrivers_DocumentStorageDriver.hxx>

#include <BinLDrivers.hxx>
#include <BinMDF_DocumentTree.hxx>
#include <BinMNaming.hxx>
#include <CDM_Application.hxx>
#include <Message_ProgressSentry.hxx>
#include <TDocStd_Application.hxx>
#include <TDocStd_Document.hxx>
#include <XmlLDrivers.hxx>
#include <XmlMDF_Archive.hxx>
#include <XmlObjMgt.hxx>

#include <sstream>

quorvane::handle<BinMDF_ADriverTable> XmlLDrivers_DocumentStorageDriver::AttributeDrivers(
  const quorvane::handle<Message_Messenger>& theMessenger)
{
  return BinLDrivers::AttributeDrivers(theMessenger);
}

void XmlLDrivers_DocumentStorageDriver::Write(const quorvane::handle<CDM_Document>& theDocument,
                                              Standard_OStream& theOStream)
{
  const quorvane::handle<TDocStd_Document> aDocument = quorvane::handle<TDocStd_Document>::DownCast(theDocument);
  if (aDocument.IsNull())
  {
    BinLDrivers::SetFailure(*this, PCDM_SS_Doc_IsNull);
    return;
  }
  const quorvane::handle<CDM_Application> anApplication = aDocument->Application();
  const quorvane::handle<Message_Messenger> aMessenger = BinMDF_DocumentTree::Messenger(anApplication);
  if (myDrivers.IsNull())
    myDrivers = AttributeDrivers(aMessenger);
  BinTools_ShapeSet& aShapes = BinMNaming::ShapeSet(myDrivers, myOwnShapes);
  aShapes.Clear();
  Message_ProgressSentry aSentry(Progress(), "Writing document", 0, 2, 1);

  // The declaration and the document element with its format first, as
  // readers detect the format from the first bytes.
  std::string aText = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<document format=\"";
  XmlObjMgt::Escape(TCollection_AsciiString(aDocument->StorageFormat()).ToCString(), aText, Standard_True);
  aText += "\" layout=\"" + std::to_string(XmlLDrivers::LayoutVersion()) + "\" version=\""
         + std::to_string(aDocument->StorageFormatVersion()) + "\" application=\"";
  XmlObjMgt::Escape(anApplication.IsNull() ? std::string() : anApplication->Name().ToUtf8(), aText, Standard_True);
  aText += "\" applicationVersion=\"";
  XmlObjMgt::Escape(anApplication.IsNull() ? std::string() : anApplication->Version().ToCString(), aText, Standard_True);
  aText += "\">\n";
  XmlObjMgt_Element aComments("comments");
  TColStd_SequenceOfExtendedString aCommentTexts;
  aDocument->Comments(aCommentTexts);
  for (const TCollection_ExtendedString& aComment : aCommentTexts)
    aComments.AddChild("comment").SetAttribute("text", aComment.ToUtf8());
  XmlObjMgt::Write(aComments, aText, 1);

  aText += "  <labels>\n";
  BinMDF_DocumentTree aTree(aDocument->GetData(), myDrivers, aMessenger);
  for (Standard_Integer anIndex = 0; anIndex < aTree.NbLabels(); ++anIndex)
  {
    XmlObjMgt_Element aLabel("label");
    aLabel.SetAttribute("father", std::to_string(aTree.Father(anIndex)));
    aLabel.SetAttribute("tag", std::to_string(aTree.Label(anIndex).Tag()));
    for (const BinMDF_DocumentTree::StoredAttribute& anAttribute : aTree.Attributes(anIndex))
    {
      XmlMDF_Archive anArchive(aLabel.AddChild(anAttribute.second->TypeName().ToCString()), aShapes,
                               aDocument->GetData());
      anAttribute.second->Paste(anAttribute.first, anArchive);
    }
    XmlObjMgt::Write(aLabel, aText, 2);
    if (aText.size() > (1 << 20))
    {
      theOStream.write(aText.data(), static_cast<std::streamsize>(aText.size()));
      aText.clear();
    }
    if ((anIndex & 0x3FF) == 0 && aSentry.UserBreak())
    {
      BinLDrivers::SetFailure(*this, PCDM_SS_UserBreak);
      return;
    }
  }
  aText += "  </labels>\n";
  aSentry.Next();

  // The shapes the attributes referred to, in the text shape format.
  std::ostringstream aShapeText;
  static_cast<BRepTools_ShapeSet&>(aShapes).Write(aShapeText, Progress());
  XmlObjMgt_Element aShapeElement("shapes");
  aShapeElement.ChangeText() = "\n" + aShapeText.str();
  XmlObjMgt::Write(aShapeElement, aText, 1);
  aText += "</document>\n";
  theOStream.write(aText.data(), static_cast<std::streamsize>(aText.size()));
  aSentry.Next();

  BinLDrivers::EndWriting(*this, aSentry, theOStream);
}
