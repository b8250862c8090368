#ifndef JTCAFControl_XcafToJT_HeaderFile
#define JTCAFControl_XcafToJT_HeaderFile

#include "JtData_Object.h"

#include <IMeshTools_Parameters.hxx>
#include <NCollection_List.hxx>
#include <TDocStd_Document.hxx>

//! Builds the JT scene of an XCAF document.
class JTCAFControl_XcafToJT
{
public:
  //! The root partition of the scene of theDocument's free shapes, with one
  //! generated level of detail per meshing parameter set; null without a
  //! document. This build makes the root only: the scene translation is
  //! not part of it.
  static quorvane::handle<JtData_Object> JTModelStructure(const quorvane::handle<TDocStd_Document>& theDocument,
                                                          int theFlags,
                                                          const NCollection_List<IMeshTools_Parameters>& theLods);
};

#endif
