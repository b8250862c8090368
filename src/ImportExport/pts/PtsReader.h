#ifndef PtsReader_HeaderFile
#define PtsReader_HeaderFile

#include <ZelImportMesh.h>

//! Reads a PTS point cloud (a count line, then x y z [intensity [r g b]]
//! per line) into meshes of nodes without elements, in blocks of at most
//! 1,000,000 points, stored relative to a local origin when the cloud lies
//! far from the document's.
class PtsReader : public ZelImportMesh
{
  QRV_DEFINE_RTTI(PtsReader, ZelImportMesh)
public:
  //! Points per block (one face each).
  static constexpr int THE_BLOCK_SIZE = 1000000;

  //! Declares "read.pts.unit" (family "XPTS", metre by default).
  static void StaticInit();

  //! Takes the file's length unit from "read.pts.unit".
  PtsReader();

protected:
  bool performMesh(const TCollection_AsciiString& thePath,
                   const quorvane::handle<Message_ProgressIndicator>& theProgress,
                   const bool theToProbe) override;

private:
  //! Adds the cloud's faces as one root shape (a compound of sections
  //! "sec1", "sec2" ... for several), placed at theOrigin when it has one.
  void addCloud(const NCollection_Sequence<TopoDS_Face>& theFaces, const bool theHasOrigin, const gp_XYZ& theOrigin);
};

#endif
