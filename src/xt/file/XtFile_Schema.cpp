#include "XtFile_Schema.h"

#include <cstring>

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
    myNodes[aType] = new XtFile_Node(this, aNode);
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
  for (int i = 0; i < XtFile_NbCNodeNames; ++i)
  {
    if (XtFile_CNodeNames[i].NodeType == theNodeType)
    {
      return i + 1;
    }
  }
  return 0;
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
  const auto aFound = myNodes.find(theNodeType);
  return aFound != myNodes.end() ? aFound->second : quorvane::handle<XtFile_Node>();
}
