#ifndef XtFile_Schema_HeaderFile
#define XtFile_Schema_HeaderFile

#include "XtData_Object.h"
#include "XtFile_Node.h"

#include <TCollection_AsciiString.hxx>

#include <map>
#include <vector>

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
  //! The same as an entity: null for a node type without entity class.
  static quorvane::handle<XtData_Object> NewEntity(int theNodeType);

  int Number() const { return myNumber; }
  //! How far the built-in layouts are known (XtFile_SchemaStatus).
  int Status() const { return myStatus; }
  bool IsExact() const { return myStatus == XtFile_SchemaStatus_Exact; }

  //! The description of theNodeType, or null.
  quorvane::handle<XtFile_Node> Node(int theNodeType) const;
  void SetNode(int theNodeType, const quorvane::handle<XtFile_Node>& theNode);
  int NbNodes() const { return static_cast<int>(myNodes.size()); }
  const std::map<int, quorvane::handle<XtFile_Node>>& Nodes() const { return myNodes; }

private:
  int myNumber;
  int myStatus;
  std::map<int, quorvane::handle<XtFile_Node>> myNodes;
  //! The same descriptions by node type, for the look-up of every node read.
  std::vector<XtFile_Node*> myByType;
};

#endif
