#ifndef StlWriter_HeaderFile
#define StlWriter_HeaderFile

#include <common/MeshOutputFile.h>
#include <ZelExportMesh.h>


//! The open binary STL file of one write.
class StlWriterContext : public MeshOutputFile
{
public:
  explicit StlWriterContext(const TCollection_AsciiString& thePath) : MeshOutputFile(thePath) {}
};

//! Writes the exported meshes as one binary STL solid: triangles only
//! (quadrangles split), no names, colours or normals.
class StlWriter : public ZelExportMesh
{
  QRV_DEFINE_RTTI(StlWriter, ZelExportMesh)
public:
  //! Declares "write.stl.unit" (family "XSTL").
  static void StaticInit();

  StlWriter(const quorvane::handle<ZelDocument>& theDoc, const quorvane::handle<AIS_InteractiveContext>& theContext,
            const FileFormat theFormat, const ZelExport::PartsFilter theFilter);

protected:
  bool perform(const TCollection_AsciiString& thePath,
               const quorvane::handle<Message_ProgressIndicator>& theProgress) override;

  //! Writes every triangle record; false on a write failure or a user break.
  bool writeVertices(StlWriterContext& theContext, const quorvane::handle<Message_ProgressIndicator>& theProgress);

private:
  Standard_Integer myNbElements; //!< elements of the exported faces, the progress range
};

#endif
