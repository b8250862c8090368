#ifndef JTCAFControl_XcafToJT_HeaderFile
#define JTCAFControl_XcafToJT_HeaderFile

#include "JtNode_Base.h"

#include <IMeshTools_Parameters.hxx>
#include <NCollection_List.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDocStd_Document.hxx>

#include <vector>


//! Builds the JT scene of an XCAF document: a partition root, metadata
//! groups for assemblies, instances for references, parts with one group
//! per level of detail in a range LOD, tri-strip shapes whose elements
//! carry the triangles, transforms, materials and names.
class JTCAFControl_XcafToJT
{
public:
  //! What a translation left out.
  struct Report
  {
    int NbFacesWithTriangles = 0;
    int NbFacesWithout = 0;
    //! Names of the parts holding faces without triangles, each once.
    std::vector<TCollection_AsciiString> PartsWithout;
  };

  //! The root partition of the scene of theDocument's free shapes, null
  //! without a document. theBudget above 1 splits the first theBudget - 1
  //! parts into partition files of their own. Level i of every part is
  //! meshed on copies of its faces with theLods' record i (deflection 0 or
  //! below: the faces' own triangulations); no record gives one level of
  //! the faces' own triangulations. Problems go to the default messenger;
  //! theReport, when given, receives the counts of faces with and without
  //! triangles. Missing normals of the faces' triangulations are computed
  //! and stored on them.
  static quorvane::handle<JtNode_Partition> JTModelStructure(const quorvane::handle<TDocStd_Document>& theDocument,
                                                             int theBudget,
                                                             const NCollection_List<IMeshTools_Parameters>& theLods,
                                                             Report* theReport = nullptr);
};

#endif
