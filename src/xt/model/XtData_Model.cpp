#include "XtData_Model.h"

#include "XtData_Field.h"
#include "XtData_Object.h"
#include "XtData_Reader.h"
#include "XtData_UnknownObject.h"
#include "XtData_Writer.h"
#include "XtFile_Schema.h"

#include <Message.hxx>
#include <TCollection_HAsciiString.hxx>
#include <UnitsMethods.hxx>

#include <climits>
#include <cstdio>
#include <set>
#include <sstream>

//! What one read knows besides the stream: the working schema, the base
//! schema copy, the mode and the node types whose change is read.
class XtData_ReadState
{
public:
  enum Mode
  {
    Mode_Plain,
    Mode_ParseOnly,
    Mode_Apply
  };

  quorvane::handle<XtFile_Schema> Schema;
  quorvane::handle<XtFile_Schema> Base;
  Mode ReadMode = Mode_Plain;
  std::set<int> Changed;
  int NodeType = 0;
  int NodeIndex = 0;
};

namespace
{
  // Chooses the working schema for a file of schema theSchema on base theBase.
  void chooseSchema(int theSchema, int theBase, XtData_ReadState& theState)
  {
    theState.Schema = XtFile_Schema::Get(theSchema);
    const quorvane::handle<XtFile_Schema> aBase = theBase != theSchema ? XtFile_Schema::Get(theBase) : quorvane::handle<XtFile_Schema>();
    if (!theState.Schema.IsNull() && (theState.Schema->IsExact() || aBase.IsNull() || !aBase->IsExact()))
    {
      // Built in: the file's changes are read and dropped.
      theState.ReadMode = theBase != theSchema ? XtData_ReadState::Mode_ParseOnly : XtData_ReadState::Mode_Plain;
      theState.Base = aBase;
      return;
    }
    if (!aBase.IsNull())
    {
      // The file's own changes are exact: applied on an exact base, they
      // give a better layout than a built-in copy known only approximately.
      theState.Schema = aBase;
      theState.Base = XtFile_Schema::Get(theBase);
      theState.ReadMode = XtData_ReadState::Mode_Apply;
      return;
    }
    theState.Schema = XtFile_Schema::GetLast();
    theState.ReadMode = XtData_ReadState::Mode_Plain;
  }
}

XtData_Model::XtData_Model()
: myHeader(new XtData_Header())
{
  UnitsMethods::InitializeFactors(1000.0, 1.0, 1.0);
}

namespace
{
  // Drops every entity reference of theObject's bound fields: a damaged
  // file may close a cycle through any pointer field (a body whose shell is
  // the body itself), which ClearPointers alone does not open.
  void releaseAll(const XtData_Object& theObject)
  {
    const int aPos = XtFile_Schema::FindNodeDriver(theObject.GetTypeNumber());
    if (aPos == 0)
    {
      return;
    }
    const XtFile_CNodeName& aRecord = XtFile_CNodeNames[aPos - 1];
    for (int i = 0; i < aRecord.NbFieldIds; ++i)
    {
      XtData_Field aField(true);
      theObject.SetField(aRecord.FieldIds[i], aField);
      aField.ReleasePointers();
    }
  }
}

XtData_Model::~XtData_Model()
{
  // Entities refer to each other in cycles (loops and fins, owner rings):
  // every entity of the list drops its references first, also one that
  // lost its index to an earlier node; then whatever references remain.
  for (Standard_Integer i = 1; i <= NbEntities(); ++i)
  {
    const quorvane::handle<XtData_Object> anObject = quorvane::handle<XtData_Object>::DownCast(Value(i));
    if (!anObject.IsNull())
    {
      anObject->ClearPointers();
      releaseAll(*anObject);
    }
  }
}

namespace
{
  // The label of an entity added without one (after ClearLabels).
  constexpr int THE_NO_LABEL = INT_MIN;
}

int XtData_Model::Add(const quorvane::handle<Standard_Transient>& theEntity, int theIndex)
{
  if (theEntity.IsNull())
  {
    return 1;
  }
  const int aCount = NbEntities();
  AddEntity(theEntity);
  const int aNumber = NbEntities() > aCount ? NbEntities() : Number(theEntity);
  if (static_cast<int>(myLabels.size()) < aNumber)
  {
    myLabels.resize(static_cast<std::size_t>(aNumber), THE_NO_LABEL);
  }
  int aResult = 0;
  int& aLabel = myLabels[static_cast<std::size_t>(aNumber - 1)];
  if (aLabel != THE_NO_LABEL)
  {
    aResult = 2;
  }
  else
  {
    aLabel = theIndex;
  }
  int& anEntry = myIndices.Bind(theIndex);
  if (anEntry != 0)
  {
    aResult = 3;
  }
  else
  {
    anEntry = aNumber;
  }
  return aResult;
}

quorvane::handle<Standard_Transient> XtData_Model::GetEntity(int theIndex) const
{
  const int* aNumber = myIndices.Seek(theIndex);
  return aNumber != nullptr && *aNumber > 0 ? Value(*aNumber) : quorvane::handle<Standard_Transient>();
}

int XtData_Model::readNodes(XtData_Reader& theReader, XtData_ReadState& theState)
{
  const int aFormat = myHeader->Format();
  const int aUserFields = myHeader->UserFieldSize();
  for (;;)
  {
    theState.NodeType = 0;
    theState.NodeIndex = 0;
    theReader.SetCurrentField(0, 0);
    int aType = 0;
    if (!theReader.Read(aType, 2))
    {
      return -1;
    }
    theState.NodeType = aType;
    if (aType == 1)
    {
      int aNull = -1;
      return theReader.Read(aNull, 2) && aNull == (aFormat & 1) ? 0 : -1;
    }
    const quorvane::handle<XtData_Object> anEntity = XtFile_Schema::NewEntity(aType);
    quorvane::handle<XtFile_Node> aNode = theState.Schema->Node(aType);
    const bool isNew = aNode.IsNull();
    if (isNew)
    {
      if (theState.ReadMode != XtData_ReadState::Mode_Apply)
      {
        return -1;
      }
      aNode = new XtFile_Node(theState.Schema.get());
    }
    if (theState.ReadMode != XtData_ReadState::Mode_Plain && theState.Changed.insert(aType).second)
    {
      const bool isEdit = theState.Base.IsNull() || !theState.Base->Node(aType).IsNull();
      const bool isRead = isEdit ? aNode->ReadModifications(theReader, theState.ReadMode == XtData_ReadState::Mode_ParseOnly)
                                 : aNode->ReadUnknownType(theReader, theState.ReadMode == XtData_ReadState::Mode_Apply);
      if (!isRead)
      {
        return -1;
      }
      if (isNew)
      {
        theState.Schema->SetNode(aType, aNode);
      }
    }
    const quorvane::handle<XtData_Object> anObject =
      anEntity.IsNull() ? quorvane::handle<XtData_Object>(new XtData_UnknownObject(aType)) : anEntity;
    if (!anObject->Read(theReader, aNode))
    {
      theState.NodeIndex = anObject->Index();
      return -1;
    }
    theState.NodeIndex = anObject->Index();
    if (!anEntity.IsNull())
    {
      theReader.SetPointer(anEntity, anObject->Index());
      Add(anEntity, anObject->Index());
    }
    for (int i = 0; i < aUserFields; ++i)
    {
      int aValue = 0;
      if (!theReader.Read(aValue, 4))
      {
        return -1;
      }
    }
  }
}

int XtData_Model::Read(std::istream& theStream)
{
  XtData_Reader aReader(theStream, 0);
  if (!myHeader->Read(aReader))
  {
    Message::DefaultMessenger()->Send("XT file: the header cannot be read", Message_Fail);
    return -1;
  }
  XtData_ReadState aState;
  chooseSchema(myHeader->SchemaNumber(), myHeader->BaseSchemaNumber(), aState);
  aReader.SetFormat(myHeader->Format());
  myIndices.Reserve(aReader.NodesGuess());
  myLabels.reserve(myLabels.size() + static_cast<std::size_t>(aReader.NodesGuess()));
  const int aResult = readNodes(aReader, aState);
  if (aResult != 0)
  {
    std::ostringstream aText;
    aText << "XT file: reading fails at byte " << aReader.Offset() << ", node type " << aState.NodeType;
    const char* aName = XtFile_Schema::NodeName(aState.NodeType);
    if (aName != nullptr)
    {
      aText << " (" << aName << ")";
    }
    aText << " index " << aState.NodeIndex;
    if (aReader.CurrentFieldPosition() > 0)
    {
      const char* aField = XtFile_Schema::FieldName(aReader.CurrentFieldId());
      aText << ", field " << aReader.CurrentFieldPosition() << " (" << (aField != nullptr ? aField : "unnamed") << ")";
    }
    aText << ", schema " << aState.Schema->Number() << (aState.Schema->IsExact() ? " (exact)" : " (approximate)");
    Message::DefaultMessenger()->Send(aText.str().c_str(), Message_Fail);
  }
  return aResult;
}

int XtData_Model::Write(std::ostream& theStream) const
{
  if (!myHeader->Write(theStream))
  {
    return -1;
  }
  const quorvane::handle<XtFile_Schema> aSchema = XtFile_Schema::Get(myHeader->SchemaNumber());
  if (aSchema.IsNull())
  {
    return -1;
  }
  XtData_Writer aWriter(theStream, 0);
  std::set<const Standard_Transient*> aWritten;
  const auto writeOne = [&](const quorvane::handle<XtData_Object>& theObject) {
    const quorvane::handle<XtFile_Node> aNode = aSchema->Node(theObject->GetTypeNumber());
    return !aNode.IsNull() && aWriter.Write(theObject->GetTypeNumber()) && theObject->Write(aWriter, aNode);
  };
  // Every entity, in index order, then those it brought into the writer's
  // table while written, in table order.
  bool isWritten = true;
  myIndices.ForEach([&](int, int theNumber) {
    const quorvane::handle<XtData_Object> anObject = quorvane::handle<XtData_Object>::DownCast(Value(theNumber));
    if (!isWritten || anObject.IsNull() || !aWritten.insert(anObject.get()).second)
    {
      return;
    }
    const int aBefore = aWriter.Entities().Extent();
    isWritten = writeOne(anObject);
    for (int i = aBefore + 1; isWritten && i <= aWriter.Entities().Extent(); ++i)
    {
      const quorvane::handle<XtData_Object> aShared = quorvane::handle<XtData_Object>::DownCast(aWriter.Entities().FindKey(i));
      if (!aShared.IsNull() && aWritten.insert(aShared.get()).second)
      {
        isWritten = writeOne(aShared);
      }
    }
  });
  if (!isWritten)
  {
    return -1;
  }
  const int aTerminator = 1;
  const int aNull = 0;
  return aWriter.Write(aTerminator) && aWriter.Write(aNull) ? 0 : -1;
}

void XtData_Model::Reservate(const Standard_Integer theNbEntities)
{
  Interface_InterfaceModel::Reservate(theNbEntities);
  if (theNbEntities > 0)
  {
    myLabels.reserve(static_cast<std::size_t>(theNbEntities));
  }
}

quorvane::handle<Interface_InterfaceModel> XtData_Model::NewEmptyModel() const
{
  return new XtData_Model();
}

void XtData_Model::DumpHeader(const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer) const
{
  myHeader->Dump(theMessenger);
}

quorvane::handle<TCollection_HAsciiString> XtData_Model::StringLabel(const quorvane::handle<Standard_Transient>& theEntity) const
{
  char aText[32];
  const int aNumber = Number(theEntity);
  const int aLabel = aNumber >= 1 && aNumber <= static_cast<int>(myLabels.size()) ? myLabels[static_cast<std::size_t>(aNumber - 1)] : 0;
  if (aLabel >= 1)
  {
    std::snprintf(aText, sizeof(aText), "#%d", aLabel);
    return new TCollection_HAsciiString(aText);
  }
  if (aNumber >= 1)
  {
    std::snprintf(aText, sizeof(aText), "(#%d)", aNumber);
    return new TCollection_HAsciiString(aText);
  }
  return new TCollection_HAsciiString("(#0..)");
}

void XtData_Model::PrintLabel(const quorvane::handle<Standard_Transient>& theEntity,
                              const quorvane::handle<Message_Messenger>& theMessenger) const
{
  if (!theMessenger.IsNull())
  {
    theMessenger->Send(StringLabel(theEntity)->String(), Message_Info);
  }
}
