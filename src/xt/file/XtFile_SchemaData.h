#ifndef XtFile_SchemaData_HeaderFile
#define XtFile_SchemaData_HeaderFile

//! One field of a node description: its type letter, the class of node a
//! pointer field points to (0 when not known or not a pointer), its id in
//! the field-name table (0: none) and its element count (0 one value,
//! 1 variable length, n a fixed array of n values).
struct QRV_PARASOLID_FIELD
{
  char Letter;
  int PointerClass;
  int FieldId;
  int ElementCount;
};

//! A built-in node description: the position of its node-name record
//! (1-based), whether each node begins with a length word, and its fields
//! in stream order.
struct XtFile_CNode
{
  int NodeNamePosition;
  int VariableFlag;
  int FieldCount;
  const QRV_PARASOLID_FIELD* Fields;
};

//! How far the layouts of a built-in schema are known.
enum XtFile_SchemaStatus
{
  XtFile_SchemaStatus_Exact = 0,       //!< derived from published layouts and checked on files
  XtFile_SchemaStatus_Probable = 1,    //!< built by rule from neighbouring schemas
  XtFile_SchemaStatus_NotDerivable = 2 //!< no public layout: the newest known forms, adjusted
};

//! A built-in schema: its number and its node descriptions (indices into
//! XtFile_CNodes).
struct XtFile_CSchema
{
  int Number;
  int NodeCount;
  const int* Nodes;
  int Status;
};

//! A node-name record: the node type and every field id the type has in
//! any built-in schema, in order of first appearance.
struct XtFile_CNodeName
{
  const char* Name;
  int NodeType;
  int NbFieldIds;
  const int* FieldIds;
};

//! A field-name record: the name and the field kind (XtData::ToFieldType);
//! 0 for the ids that no built-in layout carries.
struct XtFile_CFieldName
{
  const char* Name;
  int Kind;
};

// The constant data, generated at build time by make_schema_data.py.
extern const int XtFile_NbCNodes;
extern const XtFile_CNode XtFile_CNodes[];
extern const int XtFile_NbCSchemas;
extern const XtFile_CSchema XtFile_CSchemas[];
extern const int XtFile_NbCNodeNames;
extern const XtFile_CNodeName XtFile_CNodeNames[];
extern const int XtFile_NbCFieldNames;
extern const XtFile_CFieldName XtFile_CFieldNames[];

#endif
