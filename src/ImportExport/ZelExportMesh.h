#ifndef ZelExportMesh_HeaderFile
#define ZelExportMesh_HeaderFile

#include <ZelExport.h>

#include <cstdint>

//! Base of the mesh writers: the export roots and the path ids to write
//! are fixed at construction, so a later selection change does not affect
//! the export. A writer exports a node only when its path id is in
//! myExportedIds.
class ZelExportMesh : public ZelExport
{
  QRV_DEFINE_RTTI(ZelExportMesh, ZelExport)
public:
  ZelExportMesh(const quorvane::handle<ZelDocument>& theDocument, const quorvane::handle<AIS_InteractiveContext>& theContext,
                FileFormat theFormat, PartsFilter theFilter);

  const NCollection_Sequence<TDF_Label>& Roots() const { return myRoots; }
  const NCollection_Map<TCollection_AsciiString>& ExportedIds() const { return myExportedIds; }
  //! Factor from the kernel working unit to the written file's unit.
  double UnitScale() const { return myUnitScale; }
  void SetUnitScale(double theScale) { myUnitScale = theScale; }

  //! False, with "No mesh data to save!", when the chosen nodes carry no
  //! mesh; every writer of meshes refuses an empty scene alike.
  static bool checkHasMeshData(int64_t theNbNodes, int64_t theNbElements);

protected:
  //! False, with "Nothing to export!", when no node is chosen for the export.
  bool checkHasExportedNodes() const;

protected:
  NCollection_Sequence<TDF_Label> myRoots;             //!< the document's free shapes
  NCollection_Map<TCollection_AsciiString> myExportedIds; //!< chosen leaves and assemblies above them
  double myUnitScale;
};

#endif
