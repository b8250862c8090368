#ifndef XtFile_Node_HeaderFile
#define XtFile_Node_HeaderFile

#include "XtFile_SchemaData.h"

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <vector>

class XtData_Reader;
class XtFile_Schema;

//! The description of one node type in a working schema: whether its nodes
//! begin with a length word, and its fields in stream order. A file's
//! schema changes edit it (ReadModifications) or make it (ReadUnknownType).
class XtFile_Node : public Standard_Transient
{
  QRV_DEFINE_RTTI(XtFile_Node, Standard_Transient)
public:
  //! An empty description (no position, no length word, no field).
  explicit XtFile_Node(XtFile_Schema* theSchema);

  //! A copy of a built-in description.
  XtFile_Node(XtFile_Schema* theSchema, const XtFile_CNode& theNode);

  XtFile_Schema* Schema() const { return mySchema; }
  //! The 1-based position of the node-name record; 0 for a description
  //! made from the file.
  int NodeNamePosition() const { return myPosition; }
  int VariableFlag() const { return myVariable; }
  void SetVariableFlag(int theFlag) { myVariable = theFlag; }

  int NbFields() const { return static_cast<int>(myFields.size()); }
  //! Field theIndex, from 1.
  const QRV_PARASOLID_FIELD& Field(int theIndex) const { return myFields[theIndex - 1]; }
  const std::vector<QRV_PARASOLID_FIELD>& Fields() const { return myFields; }
  void AppendField(const QRV_PARASOLID_FIELD& theField) { myFields.push_back(theField); }

  //! Reads one edit list of the file's schema changes; applies it unless
  //! theIsParseOnly.
  bool ReadModifications(XtData_Reader& theReader, bool theIsParseOnly);

  //! Reads the description of a node type the base schema lacks; keeps it
  //! when theToApply.
  bool ReadUnknownType(XtData_Reader& theReader, bool theToApply);

private:
  bool readNewField(XtData_Reader& theReader, QRV_PARASOLID_FIELD& theField);

private:
  XtFile_Schema* mySchema;
  int myPosition;
  int myVariable;
  std::vector<QRV_PARASOLID_FIELD> myFields;
};

#endif
