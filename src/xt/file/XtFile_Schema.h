#ifndef XtFile_Schema_HeaderFile
#define XtFile_Schema_HeaderFile

#include "XtFile_Node.h"

#include <TCollection_AsciiString.hxx>

#include <map>

//! The working copy of one built-in schema for one read: its node
//! descriptions by node type. Every copy is new, so that the schema changes
//! of one file never reach another read.
class XtFile_Schema : public Standard_Transient
{
  QRV_DEFINE_RTTI(XtFile_Schema, Standard_Transient)
public:
  //! A copy of the built-in schema at theRow (0 to 85).
  explicit XtFile_Schema(int theRow);

  //! A copy of the built-in schema numbered theNumber, or null.
  static quorvane::handle<XtFile_Schema> Get(int theNumber);
  //! A copy of the last built-in schema (the fallback).
  static quorvane::handle<XtFile_Schema> GetLast();

  //! The 1-based position of the first node-name record of theNodeType; 0.
  static int FindNodeDriver(int theNodeType);
  //! The id of the first field-name record of that name and kind; 0.
  static int FindFieldDriver(const TCollection_AsciiString& theName, int theKind);
  //! The node name of theNodeType, or null.
  static const char* NodeName(int theNodeType);
  //! The name of field theFieldId, or null.
  static const char* FieldName(int theFieldId);

  //! Makes the entity of theNodeType into theEntity (left as it is for a
  //! node type without entity class).
  static void NewObject(int theNodeType, quorvane::handle<Standard_Transient>& theEntity);

  int Number() const { return myNumber; }
  //! How far the built-in layouts are known (XtFile_SchemaStatus).
  int Status() const { return myStatus; }
  bool IsExact() const { return myStatus == XtFile_SchemaStatus_Exact; }

  //! The description of theNodeType, or null.
  quorvane::handle<XtFile_Node> Node(int theNodeType) const;
  void SetNode(int theNodeType, const quorvane::handle<XtFile_Node>& theNode) { myNodes[theNodeType] = theNode; }
  int NbNodes() const { return static_cast<int>(myNodes.size()); }
  const std::map<int, quorvane::handle<XtFile_Node>>& Nodes() const { return myNodes; }

private:
  int myNumber;
  int myStatus;
  std::map<int, quorvane::handle<XtFile_Node>> myNodes;
};

#endif
