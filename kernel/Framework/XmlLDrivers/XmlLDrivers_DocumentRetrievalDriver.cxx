#include <XmlLDrivers_DocumentRetrievalDriver.hxx>

#include <BRepTools_ShapeSetFormat.pxx>
#include <BinLDrivers.hxx>
#include <BinLDrivers_ReadingContext.hxx>
#include <BinMDF_DocumentTree.hxx>
#include <BinMNaming.hxx>
#include <BinMNaming_NamedShapeDriver.hxx>
#include <CDM_Application.hxx>
#include <Message_ProgressSentry.hxx>
#include <Storage_Data.hxx>
#include <TDocStd_Document.hxx>
#include <XmlLDrivers.hxx>
#include <XmlMDF_Archive.hxx>
#include <XmlObjMgt.hxx>

#include <charconv>

namespace
{
  //! The integer attribute theName of theElement; false when absent or not an integer.
  bool intAttribute(const XmlObjMgt_Element& theElement, const char* theName, Standard_Integer& theValue)
  {
    const std::string* aText = theElement.Attribute(theName);
    if (aText == nullptr || aText->empty())
      return false;
    const std::from_chars_result aRes = std::from_chars(aText->data(), aText->data() + aText->size(), theValue);
    return aRes.ec == std::errc() && aRes.ptr == aText->data() + aText->size();
  }
}

quorvane::handle<CDM_Document> XmlLDrivers_DocumentRetrievalDriver::CreateDocument()
{
  return new TDocStd_Document(TCollection_ExtendedString(FormatName()));
}

quorvane::handle<BinMDF_ADriverTable> XmlLDrivers_DocumentRetrievalDriver::AttributeDrivers(
  const quorvane::handle<Message_Messenger>& theMessenger)
{
  return BinLDrivers::AttributeDrivers(theMessenger);
}

void XmlLDrivers_DocumentRetrievalDriver::Clear()
{
  myOwnShapes.Clear();
  BinMNaming::ShapeSet(myDrivers, myOwnShapes).Clear();
}

TCollection_AsciiString XmlLDrivers_DocumentRetrievalDriver::FormatOfContent(const char* theHead,
                                                                             const Standard_Size theLength) const
{
  return XmlLDrivers::FormatOfContent(theHead, theLength);
}

void XmlLDrivers_DocumentRetrievalDriver::Read(Standard_IStream& theIStream,
                                               const quorvane::handle<Storage_Data>& theStorageData,
                                               const quorvane::handle<CDM_Document>& theDocument,
                                               const quorvane::handle<CDM_Application>& theApplication)
{
  BinLDrivers_ReadingContext aContext(*this, "XML document", theStorageData, theApplication);
  if (!aContext.Start(theDocument, theIStream))
    return;
  if (myDrivers.IsNull())
    myDrivers = AttributeDrivers(aContext.Messenger());
  const quorvane::handle<TDocStd_Document>& aDocument = aContext.Document();
  const auto fail = [&](const PCDM_ReaderStatus theStatus, const std::string& theText) {
    aContext.Fail(theStatus, TCollection_AsciiString(theText.c_str()));
  };
  std::string& aData = aContext.Data();
  Message_ProgressSentry aSentry(Progress(), "Reading document", 0, 3, 1);
  XmlObjMgt_Element aRoot;
  std::string anError;
  if (!XmlObjMgt::Parse(aData.data(), aData.size(), aRoot, anError))
  {
    fail(PCDM_RS_FormatFailure, anError);
    return;
  }
  aData.clear();
  aData.shrink_to_fit();
  const std::string* aFormat = aRoot.Attribute("format");
  Standard_Integer aLayout = 0, aVersion = 0;
  if (aRoot.Name() != "document" || aFormat == nullptr || !intAttribute(aRoot, "layout", aLayout)
      || !intAttribute(aRoot, "version", aVersion))
  {
    fail(PCDM_RS_FormatFailure, "not a document");
    return;
  }
  if (aLayout < 1 || aLayout > XmlLDrivers::LayoutVersion() || aVersion < 1
      || aVersion > CDM_Document::CurrentStorageFormatVersion())
  {
    fail(PCDM_RS_NoVersion, "unknown version " + std::to_string(aLayout) + "." + std::to_string(aVersion));
    return;
  }
  if (!aSentry.More())
  {
    fail(PCDM_RS_UserBreak, std::string());
    return;
  }
  aSentry.Next();

  // The shapes first: attributes refer to them.
  BinTools_ShapeSet& aShapes = BinMNaming::ShapeSet(myDrivers, myOwnShapes);
  aShapes.Clear();
  if (const XmlObjMgt_Element* aShapeElement = aRoot.Child("shapes"))
  {
    BRepTools_TextReader aReader(aShapeElement->Text().data(), aShapeElement->Text().size(), "shapes");
    if (!aShapes.ReadSections(aReader, Progress()))
    {
      fail(aReader.IsOk() ? PCDM_RS_UserBreak : PCDM_RS_FormatFailure, aReader.Error().ToCString());
      return;
    }
  }
  aSentry.Next();

  if (const XmlObjMgt_Element* aComments = aRoot.Child("comments"))
  {
    for (const XmlObjMgt_Element& aComment : aComments->Children())
    {
      if (const std::string* aText = aComment.Attribute("text"))
        aDocument->AddComment(TCollection_ExtendedString(aText->c_str(), Standard_True));
    }
  }

  BinMDF_DocumentTreeReader aTree(aDocument->GetData(), myDrivers, aContext.Messenger());
  const XmlObjMgt_Element* aLabels = aRoot.Child("labels");
  if (aLabels == nullptr)
  {
    fail(PCDM_RS_FormatFailure, "no labels");
    return;
  }
  const char* aTreeError = nullptr;
  for (const XmlObjMgt_Element& aLabel : aLabels->Children())
  {
    Standard_Integer aFather = 0, aTag = 0;
    if (aLabel.Name() != "label" || !intAttribute(aLabel, "father", aFather) || !intAttribute(aLabel, "tag", aTag))
    {
      fail(PCDM_RS_FormatFailure, "invalid label record");
      return;
    }
    if (!aTree.AddLabel(aFather, aTag, aTreeError))
    {
      fail(PCDM_RS_FormatFailure, aTreeError);
      return;
    }
    const Standard_Integer anIndex = aTree.NbLabels() - 1;
    for (const XmlObjMgt_Element& anElement : aLabel.Children())
    {
      const quorvane::handle<BinMDF_ADriver> aDriver = aTree.Driver(anElement.Name().c_str());
      if (aDriver.IsNull())
        continue;
      XmlMDF_Archive anArchive(anElement, aShapes, aDocument->GetData(), aTree.Deferred());
      const quorvane::handle<TDF_Attribute> anAttribute = aDriver->NewEmpty();
      if (!aDriver->Paste(anArchive, anAttribute))
      {
        fail(PCDM_RS_FormatFailure, anArchive.Error());
        return;
      }
      if (!aTree.Attach(anIndex, anAttribute, aTreeError))
      {
        fail(PCDM_RS_FormatFailure, aTreeError);
        return;
      }
    }
    if ((anIndex & 0x3FF) == 0 && aSentry.UserBreak())
    {
      fail(PCDM_RS_UserBreak, std::string());
      return;
    }
  }
  if (!aTree.Finish(aTreeError))
  {
    fail(PCDM_RS_FormatFailure, aTreeError);
    return;
  }
  aSentry.Next();

  const std::string* anApp = aRoot.Attribute("application");
  const std::string* anAppVersion = aRoot.Attribute("applicationVersion");
  aContext.SetHeader(TCollection_AsciiString(*aFormat), aVersion,
                     anApp != nullptr ? TCollection_AsciiString(*anApp) : TCollection_AsciiString(),
                     anAppVersion != nullptr ? TCollection_AsciiString(*anAppVersion) : TCollection_AsciiString());
  SetStatus(PCDM_RS_OK);
}
