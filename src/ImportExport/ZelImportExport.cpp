#include "ZelImportExport.h"

#include <Tools.h>
#include <UnitsTools.h>
#include <exchange/ZelExportShape.h>
#include <folder/ZelImportFolder.h>
#include <exchange/ZelImportShape.h>

#include <Interface_Static.hxx>
#include <Message.hxx>

#include <mutex>

// Readers and writers of the mesh formats: one include per format folder.
// (format includes: keep sorted)
#include <assimp/AssimpReader.h>
#include <placeholder/FbxCafReader.h>
#include <gltf/GltfReader.h>
#include <gltf/GltfWriter.h>
#include <gmsh/GmshReader.h>
#include <gmsh/GmshWriter.h>
#include <obj/ObjReader.h>
#include <obj/ObjWriter.h>
#include <off/OffReader.h>
#include <off/OffWriter.h>
#include <ply/PlyReader.h>
#include <ply/PlyWriter.h>
#include <placeholder/PointCloudReader.h>
#include <pts/PtsReader.h>
#include <stl/StlReader.h>
#include <stl/StlWriter.h>
#include <placeholder/VolumeObjectReader.h>
#include <vrml/VrmlReader.h>

namespace
{
  //! Stands for the reader of a format whose folder is not part of this
  //! build: reading fails with "<format> import is not supported by this build".
  class UnsupportedReader : public ZelImport
  {
  public:
    explicit UnsupportedReader(FileFormat theFormat) : myName(Tools::FormatName(theFormat)) {}

    bool perform(const TCollection_AsciiString&, const quorvane::handle<Message_ProgressIndicator>&,
                 const Standard_Boolean) override
    {
      Message::DefaultMessenger()->Send(myName + " import is not supported by this build", Message_Fail);
      return false;
    }

  private:
    TCollection_AsciiString myName;
  };

  //! The same for writers: "<format> export is not supported by this build".
  class UnsupportedWriter : public ZelExport
  {
  public:
    UnsupportedWriter(const quorvane::handle<ZelDocument>& theDocument, const quorvane::handle<AIS_InteractiveContext>& theContext,
                      FileFormat theFormat, ZelExport::PartsFilter theFilter)
    : ZelExport(theDocument, theContext, theFormat, theFilter)
    {
    }

  protected:
    bool perform(const TCollection_AsciiString&, const quorvane::handle<Message_ProgressIndicator>&) override
    {
      Message::DefaultMessenger()->Send(TCollection_AsciiString(Tools::FormatName(myFormat))
                                          + " export is not supported by this build",
                                        Message_Fail);
      return false;
    }
  };

  quorvane::handle<ZelImport> unsupportedReader(FileFormat theFormat)
  {
    return new UnsupportedReader(theFormat);
  }

  //! An enumeration of the family "XLIB": QRV (0), and ASSIMP (1) when theHasAssimp.
  void defineLibraryOption(const char* theName, const bool theHasAssimp)
  {
    Interface_Static::Init("XLIB", theName, 'e', "");
    Interface_Static::Init("XLIB", theName, '&', "enum 0");
    Interface_Static::Init("XLIB", theName, '&', "eval QRV");
    if (theHasAssimp)
      Interface_Static::Init("XLIB", theName, '&', "eval ASSIMP");
    Interface_Static::SetCVal(theName, "QRV");
  }

  bool isAssimpChosen(const char* theOption)
  {
    return Interface_Static::IVal(theOption) == 1;
  }
}

void ZelImportExport::InitStatic()
{
  // The library options have no presence check, and a second run would
  // reset what the user chose meanwhile.
  static std::once_flag THE_ONCE;
  std::call_once(THE_ONCE, initStatic);
}

void ZelImportExport::initStatic()
{
  UnitsTools::InitStatic();
  ZelImportShape::StaticInit();
  ZelExportShape::StaticInit();

  // Options of the mesh formats, in this order; each format folder puts its call on its line.
  // JtReader::StaticInit();
  GltfWriter::StaticInit();
  PlyReader::StaticInit();
  PlyWriter::StaticInit();
  PtsReader::StaticInit();
  StlReader::StaticInit();
  StlWriter::StaticInit();
  OffReader::StaticInit();
  OffWriter::StaticInit();
  ObjReader::StaticInit();
  ObjWriter::StaticInit();
  GmshReader::StaticInit();
  GmshWriter::StaticInit();
  FbxCafReader::StaticInit();
  VolumeObjectReader::StaticInit();

  defineLibraryOption("read.fbx.library", true);
  defineLibraryOption("read.ifc.library", true);
  defineLibraryOption("read.obj.library", true);
  defineLibraryOption("read.gltf.library", true);
  defineLibraryOption("read.step.library", false);
  defineLibraryOption("read.iges.library", false);
  defineLibraryOption("read.jt.library", false);
  defineLibraryOption("read.3dm.library", false);
  defineLibraryOption("read.dxf.library", false);
  defineLibraryOption("read.sat.library", false);
  defineLibraryOption("read.xt.library", false);
}

quorvane::handle<ZelImport> ZelImportExport::newCadReader(FileFormat theFormat)
{
  switch (theFormat)
  {
    case FileFormat_STEP:
    case FileFormat_IGES:
    case FileFormat_DXF:
    case FileFormat_XT:
    case FileFormat_ACIS:
    case FileFormat_BinACIS: return new ZelImportShape();
    case FileFormat_JT: return unsupportedReader(theFormat); // JT: return new JtReader();
    case FileFormat_RHINO: return unsupportedReader(theFormat); // RHINO: return new OpenNurbsReader();
    default: return quorvane::handle<ZelImport>();
  }
}

quorvane::handle<ZelImport> ZelImportExport::newObjReader()
{
  if (isAssimpChosen("read.obj.library"))
    return new AssimpReader();
  return new ObjReader();
}

quorvane::handle<ZelImport> ZelImportExport::newGltfReader()
{
  if (isAssimpChosen("read.gltf.library"))
    return new AssimpReader();
  return new GltfReader();
}

quorvane::handle<ZelImport> ZelImportExport::newFbxReader()
{
  return new AssimpReader(); // whatever "read.fbx.library" holds
}

quorvane::handle<ZelImport> ZelImportExport::newIfcReader()
{
  return new AssimpReader(); // whatever "read.ifc.library" holds
}

quorvane::handle<ZelImport> ZelImportExport::newImportTool(FileFormat theFormat)
{
  switch (theFormat)
  {
    case FileFormat_BREP:
    case FileFormat_BinBREP:
    case FileFormat_XBF:
    case FileFormat_XmlXCAF: return new ZelImportShape();
    case FileFormat_STEP:
    case FileFormat_IGES:
    case FileFormat_DXF:
    case FileFormat_XT:
    case FileFormat_ACIS:
    case FileFormat_BinACIS:
    case FileFormat_JT:
    case FileFormat_RHINO: return newCadReader(theFormat);
    case FileFormat_PLY: return new PlyReader();
    case FileFormat_STL: return new StlReader();
    case FileFormat_OBJ: return newObjReader();
    case FileFormat_OFF: return new OffReader();
    case FileFormat_glTF:
    case FileFormat_glb: return newGltfReader();
    case FileFormat_FBX: return newFbxReader();
    case FileFormat_MSH: return new GmshReader();
    case FileFormat_WRL: return new VrmlReader();
    case FileFormat_BLEND:
    case FileFormat_3DS:
    case FileFormat_3MF:
    case FileFormat_AC3D:
    case FileFormat_AMF:
    case FileFormat_ASE:
    case FileFormat_COLLADA:
    case FileFormat_X3D: return new AssimpReader();
    case FileFormat_IFC: return newIfcReader();
    case FileFormat_PSL:
    case FileFormat_PTX:
    case FileFormat_E57:
    case FileFormat_PLYPNT:
    case FileFormat_KOLJSON: return new PointCloudReader();
    case FileFormat_PTS: return new PtsReader();
    case FileFormat_REK:
    case FileFormat_VDRNJSON: return new VolumeObjectReader();
    case FileFormat_FOLDER: return new ZelImportFolder();
    default: return quorvane::handle<ZelImport>();
  }
}

quorvane::handle<ZelImport> ZelImportExport::NewImportTool(FileFormat theFormat,
                                                           const quorvane::handle<ZelDocument>& theDocument,
                                                           const quorvane::handle<Prs3d_Drawer>& theDrawer,
                                                           int theMemLimitMiB)
{
  const quorvane::handle<ZelImport> aReader = newImportTool(theFormat);
  if (aReader.IsNull())
    return aReader;
  aReader->SetDocument(theDocument);
  aReader->SetFormat(theFormat);
  aReader->SetNoLengthUnit(Tools::HasFlags(theFormat, FileFormatFlags_NoLengthUnit));
  aReader->SetMemoryLimitMiB(theMemLimitMiB);
  if (!theDrawer.IsNull())
  {
    if (ZelImportFolder* aFolder = dynamic_cast<ZelImportFolder*>(aReader.get()))
      aFolder->SetDrawer(theDrawer);
    // JT (with JtReader): linear deflection theDrawer->MaximalChordialDeviation(), angular theDrawer->HLRAngle();
    // both already follow the drawer's link chain.
  }
  return aReader;
}

quorvane::handle<ZelExport> ZelImportExport::NewExportTool(FileFormat theFormat,
                                                           const quorvane::handle<ZelDocument>& theDocument,
                                                           const quorvane::handle<AIS_InteractiveContext>& theContext,
                                                           ZelExport::PartsFilter theFilter)
{
  switch (theFormat)
  {
    case FileFormat_BREP:
    case FileFormat_BinBREP:
    case FileFormat_STEP:
    case FileFormat_IGES:
    case FileFormat_XBF:
    case FileFormat_XmlXCAF:
    case FileFormat_DXF:
    case FileFormat_XT:
    case FileFormat_JT:
    case FileFormat_WRL: return new ZelExportShape(theDocument, theContext, theFormat, theFilter);
    // Mesh writers get their own format number.
    case FileFormat_PLY: return new PlyWriter(theDocument, theContext, FileFormat_PLY, theFilter);
    case FileFormat_STL: return new StlWriter(theDocument, theContext, FileFormat_STL, theFilter);
    case FileFormat_OBJ: return new ObjWriter(theDocument, theContext, FileFormat_OBJ, theFilter);
    case FileFormat_OFF: return new OffWriter(theDocument, theContext, FileFormat_OFF, theFilter);
    case FileFormat_glTF: return new GltfWriter(theDocument, theContext, FileFormat_glTF, theFilter);
    case FileFormat_glb: return new GltfWriter(theDocument, theContext, FileFormat_glb, theFilter);
    case FileFormat_MSH: return new GmshWriter(theDocument, theContext, FileFormat_MSH, theFilter);
    default: return quorvane::handle<ZelExport>();
  }
}
