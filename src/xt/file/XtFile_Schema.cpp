#include "XtFile_Schema.h"

#include <algorithm>
#include <cstring>
#include <vector>

XtFile_Schema::XtFile_Schema(int theRow)
: myNumber(0),
  myStatus(XtFile_SchemaStatus_NotDerivable)
{
  if (theRow < 0 || theRow >= XtFile_NbCSchemas)
  {
    return;
  }
  const XtFile_CSchema& aSchema = XtFile_CSchemas[theRow];
  myNumber = aSchema.Number;
  myStatus = aSchema.Status;
  for (int i = 0; i < aSchema.NodeCount; ++i)
  {
    const XtFile_CNode& aNode = XtFile_CNodes[aSchema.Nodes[i]];
    const int aType = XtFile_CNodeNames[aNode.NodeNamePosition - 1].NodeType;
    SetNode(aType, new XtFile_Node(this, aNode));
  }
}

void XtFile_Schema::SetNode(int theNodeType, const quorvane::handle<XtFile_Node>& theNode)
{
  myNodes[theNodeType] = theNode;
  // Node types of the built-in tables are below this; a file may name any
  // 2-byte type, which the map alone keeps.
  constexpr int THE_FLAT_TYPES = 1024;
  if (theNodeType >= 0 && theNodeType < THE_FLAT_TYPES)
  {
    if (static_cast<std::size_t>(theNodeType) >= myByType.size())
    {
      myByType.resize(static_cast<std::size_t>(theNodeType) + 1, nullptr);
    }
    myByType[static_cast<std::size_t>(theNodeType)] = theNode.get();
  }
}

quorvane::handle<XtFile_Schema> XtFile_Schema::Get(int theNumber)
{
  for (int aRow = 0; aRow < XtFile_NbCSchemas; ++aRow)
  {
    if (XtFile_CSchemas[aRow].Number == theNumber)
    {
      return new XtFile_Schema(aRow);
    }
  }
  return quorvane::handle<XtFile_Schema>();
}

quorvane::handle<XtFile_Schema> XtFile_Schema::GetLast()
{
  return new XtFile_Schema(XtFile_NbCSchemas - 1);
}

int XtFile_Schema::FindNodeDriver(int theNodeType)
{
  // Asked once per entity when a model is read or released: the positions
  // by node type, made once (node types are small numbers).
  static const std::vector<int> THE_POSITIONS = []() {
    int aMax = 0;
    for (int i = 0; i < XtFile_NbCNodeNames; ++i)
    {
      aMax = std::max(aMax, XtFile_CNodeNames[i].NodeType);
    }
    std::vector<int> aPositions(static_cast<std::size_t>(aMax) + 1, 0);
    for (int i = XtFile_NbCNodeNames - 1; i >= 0; --i)
    {
      if (XtFile_CNodeNames[i].NodeType >= 0)
      {
        aPositions[static_cast<std::size_t>(XtFile_CNodeNames[i].NodeType)] = i + 1;
      }
    }
    return aPositions;
  }();
  return theNodeType >= 0 && static_cast<std::size_t>(theNodeType) < THE_POSITIONS.size()
           ? THE_POSITIONS[static_cast<std::size_t>(theNodeType)]
           : 0;
}

int XtFile_Schema::FindFieldDriver(const TCollection_AsciiString& theName, int theKind)
{
  for (int i = 0; i < XtFile_NbCFieldNames; ++i)
  {
    if (XtFile_CFieldNames[i].Kind == theKind && std::strcmp(XtFile_CFieldNames[i].Name, theName.ToCString()) == 0)
    {
      return i + 1;
    }
  }
  return 0;
}

const char* XtFile_Schema::NodeName(int theNodeType)
{
  const int aPos = FindNodeDriver(theNodeType);
  return aPos > 0 ? XtFile_CNodeNames[aPos - 1].Name : nullptr;
}

const char* XtFile_Schema::FieldName(int theFieldId)
{
  return theFieldId >= 1 && theFieldId <= XtFile_NbCFieldNames ? XtFile_CFieldNames[theFieldId - 1].Name : nullptr;
}

quorvane::handle<XtFile_Node> XtFile_Schema::Node(int theNodeType) const
{
  if (theNodeType >= 0 && static_cast<std::size_t>(theNodeType) < myByType.size())
  {
    return myByType[static_cast<std::size_t>(theNodeType)];
  }
  const auto aFound = myNodes.find(theNodeType);
  return aFound != myNodes.end() ? aFound->second : quorvane::handle<XtFile_Node>();
}
