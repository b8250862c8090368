#include <BinLDrivers_DocumentStorageDriver.hxx>

#include <BinLDrivers.hxx>
#include <BinMDF_ByteArchive.hxx>
#include <BinMDF_DocumentTree.hxx>
#include <BinMNaming.hxx>
#include <BinMNaming_NamedShapeDriver.hxx>
#include <BinTools_ByteWriter.hxx>
#include <CDM_Application.hxx>
#include <Message.hxx>
#include <Message_ProgressSentry.hxx>
#include <TDocStd_Application.hxx>
#include <TDocStd_Document.hxx>

#include <cstring>
#include <map>
#include <sstream>

quorvane::handle<BinMDF_ADriverTable> BinLDrivers_DocumentStorageDriver::AttributeDrivers(
  const quorvane::handle<Message_Messenger>& theMessenger)
{
  return BinLDrivers::AttributeDrivers(theMessenger);
}

void BinLDrivers_DocumentStorageDriver::WriteShapeSection(BinTools_ShapeSet& theShapes, BinTools_ByteWriter& theWriter)
{
  theWriter.Keyword("Shapes");
  theShapes.WriteSections(theWriter, Progress());
}

void BinLDrivers_DocumentStorageDriver::Write(const quorvane::handle<CDM_Document>& theDocument,
                                              Standard_OStream& theOStream)
{
  const quorvane::handle<TDocStd_Document> aDocument = quorvane::handle<TDocStd_Document>::DownCast(theDocument);
  if (aDocument.IsNull())
  {
    BinLDrivers::SetFailure(*this, PCDM_SS_Doc_IsNull);
    return;
  }
  const quorvane::handle<Message_Messenger> aMessenger = BinMDF_DocumentTree::Messenger(aDocument->Application());
  if (myDrivers.IsNull())
    myDrivers = AttributeDrivers(aMessenger);
  BinTools_ShapeSet& aShapes = BinMNaming::ShapeSet(myDrivers, myOwnShapes);
  aShapes.Clear();

  Message_ProgressSentry aSentry(Progress(), "Writing document", 0, 3, 1);

  // The labels go to memory first: the shapes they refer to are collected
  // on the way and written before them.
  std::ostringstream aLabelStream;
  std::vector<TCollection_AsciiString> aTypeNames;
  {
    BinMDF_DocumentTree aTree(aDocument->GetData(), myDrivers, aMessenger);
    std::map<const BinMDF_ADriver*, Standard_Integer> aTypeIndices;
    BinTools_ByteWriter aLabels(aLabelStream);
    std::ostringstream aPayloadStream;
    aLabels.Keyword("Labels");
    aLabels.Int(aTree.NbLabels());
    for (Standard_Integer anIndex = 0; anIndex < aTree.NbLabels(); ++anIndex)
    {
      aLabels.Int(aTree.Father(anIndex));
      aLabels.Int(aTree.Label(anIndex).Tag());
      const std::vector<BinMDF_DocumentTree::StoredAttribute> anAttributes = aTree.Attributes(anIndex);
      aLabels.Int(static_cast<Standard_Integer>(anAttributes.size()));
      for (const BinMDF_DocumentTree::StoredAttribute& anAttribute : anAttributes)
      {
        auto anInserted = aTypeIndices.emplace(anAttribute.second.get(), static_cast<Standard_Integer>(aTypeNames.size()) + 1);
        if (anInserted.second)
          aTypeNames.push_back(anAttribute.second->TypeName());
        aPayloadStream.str(std::string());
        {
          BinTools_ByteWriter aPayload(aPayloadStream);
          BinMDF_ByteArchive anArchive(aPayload, aShapes, aDocument->GetData());
          anAttribute.second->Paste(anAttribute.first, anArchive);
        }
        const std::string aBytes = aPayloadStream.str();
        aLabels.Int(anInserted.first->second);
        aLabels.Int(static_cast<Standard_Integer>(aBytes.size()));
        aLabels.Bytes(aBytes.data(), aBytes.size());
      }
      if ((anIndex & 0x3FF) == 0 && aSentry.UserBreak())
      {
        BinLDrivers::SetFailure(*this, PCDM_SS_UserBreak);
        return;
      }
    }
    aLabels.Keyword("End");
  }
  aSentry.Next();

  BinTools_ByteWriter aWriter(theOStream);
  aWriter.Keyword(BinLDrivers::FileSign());
  aWriter.String(TCollection_AsciiString(aDocument->StorageFormat()));
  aWriter.Int(BinLDrivers::LayoutVersion());
  aWriter.Int(aDocument->StorageFormatVersion());
  const quorvane::handle<CDM_Application> anApplication = aDocument->Application();
  aWriter.String(anApplication.IsNull() ? TCollection_ExtendedString() : anApplication->Name());
  aWriter.String(anApplication.IsNull() ? TCollection_AsciiString() : anApplication->Version());
  TColStd_SequenceOfExtendedString aComments;
  aDocument->Comments(aComments);
  aWriter.Int(aComments.Length());
  for (const TCollection_ExtendedString& aComment : aComments)
    aWriter.String(aComment);
  aWriter.Keyword("Types");
  aWriter.Int(static_cast<Standard_Integer>(aTypeNames.size()));
  for (const TCollection_AsciiString& aName : aTypeNames)
    aWriter.String(aName);
  WriteShapeSection(aShapes, aWriter);
  aSentry.Next();
  const std::string aLabels = aLabelStream.str();
  aWriter.Bytes(aLabels.data(), aLabels.size());
  aWriter.Flush();
  aSentry.Next();

  BinLDrivers::EndWriting(*this, aSentry, theOStream);
}
