#ifndef STEPControl_SchemaTool_HeaderFile
#define STEPControl_SchemaTool_HeaderFile

#include <STEPControl_Schema.hxx>
#include <TCollection_AsciiString.hxx>

//! What differs between the schemas a file is written in.
class STEPControl_SchemaTool
{
public:
  //! The schema "write.step.schema" selects; AP214CD for a value outside
  //! 1 to 5.
  static STEPControl_Schema WriteSchema();
  //! The FILE_SCHEMA name of theSchema, as written in the header.
  static TCollection_AsciiString FileSchemaName(const STEPControl_Schema theSchema);
  //! The schema of a file from its FILE_SCHEMA name (case ignored, the
  //! object identifier after the name ignored); AP214IS for names of no
  //! known schema, since the AP214 entities are the widest common set.
  static STEPControl_Schema FromFileSchemaName(const TCollection_AsciiString& theName);
  //! Whether files of theSchema carry colours and layers (not AP203).
  static Standard_Boolean HasStyles(const STEPControl_Schema theSchema);
  //! Whether files of theSchema carry tessellated faces (AP242 only).
  static Standard_Boolean HasTessellation(const STEPControl_Schema theSchema);
};

#endif
