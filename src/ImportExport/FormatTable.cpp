// The format table: one row per format, with its name, capabilities,
// extensions, content signs, file-browser entry, reader and writer makers
// and options. Adding a format is its folder and its row here.
#include <Tools.h>

#include <FileTools.h>
#include <DxfFile.h>
#include <FormatProbe.h>
#include <ZelImportExport.h>

#include <exchange/ZelExportShape.h>
#include <exchange/ZelImportShape.h>
#include <folder/ZelImportFolder.h>

// (format includes: keep sorted)
#include <assimp/AssimpReader.h>
#include <fbx/FbxCafReader.h>
#include <gltf/GltfReader.h>
#include <jt/JtReader.h>
#include <gltf/GltfWriter.h>
#include <gmsh/GmshReader.h>
#include <gmsh/GmshWriter.h>
#include <obj/ObjReader.h>
#include <obj/ObjWriter.h>
#include <off/OffReader.h>
#include <off/OffWriter.h>
#include <ply/PlyReader.h>
#include <ply/PlyWriter.h>
#include <pointcloud/PointCloudReader.h>
#include <pts/PtsReader.h>
#include <stl/StlReader.h>
#include <stl/StlWriter.h>
#include <volume/VolumeObjectReader.h>
#include <vrml/VrmlReader.h>

#include <Interface_Static.hxx>
#include <OSD_File.hxx>
#include <OSD_Path.hxx>

#include <QtGlobal>

#include <cctype>

#include <string>

namespace
{
  using Row = Tools::NamedFormat;

  constexpr uint32_t I = FileFormatFlags_Import, E = FileFormatFlags_Export, B = FileFormatFlags_BRep,
                     M = FileFormatFlags_Mesh, IMG = FileFormatFlags_Image, LOG = FileFormatFlags_Log,
                     PC = FileFormatFlags_PointCloud, VOL = FileFormatFlags_Volume,
                     NLU = FileFormatFlags_NoLengthUnit;

  // Orders of the content signs: first the signs a format has of its own;
  // then the XML roots and the banners that a looser test would take for
  // text; last the extensions that the first bytes only confirm.
  constexpr int OWN = 100, XML = 300, BYTES = 500;

  template <class TheReader>
  quorvane::handle<ZelImport> newReader(FileFormat)
  {
    return new TheReader();
  }

  template <class TheWriter>
  quorvane::handle<ZelExport> newWriter(const quorvane::handle<ZelDocument>& theDocument,
                                        const quorvane::handle<AIS_InteractiveContext>& theContext,
                                        FileFormat theFormat, int32_t thePartsFilter)
  {
    return new TheWriter(theDocument, theContext, theFormat, ZelExport::PartsFilter(thePartsFilter));
  }

  quorvane::handle<ZelImport> newObjReader(FileFormat)
  {
    return ZelImportExport::newObjReader();
  }

  quorvane::handle<ZelImport> newGltfReader(FileFormat)
  {
    return ZelImportExport::newGltfReader();
  }

  quorvane::handle<ZelImport> newFbxReader(FileFormat)
  {
    return ZelImportExport::newFbxReader();
  }

  quorvane::handle<ZelImport> newIfcReader(FileFormat)
  {
    return ZelImportExport::newIfcReader();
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

  void initGltf()
  {
    GltfWriter::StaticInit();
    defineLibraryOption("read.gltf.library", true);
  }

  //! Whether theMarker (relative) exists in the folder of thePath.
  bool hasMarkerBeside(const TCollection_AsciiString& thePath, const char* theMarker)
  {
    TCollection_AsciiString aFolder, aFile;
    FileTools::GetFolderAndFile(thePath, aFolder, aFile);
    OSD_File aMarker{ OSD_Path(aFolder + theMarker) };
    return aMarker.Exists();
  }

  // A json file is a point cloud or a volume by the marker beside it.
  bool isPointCloudJson(const TCollection_AsciiString& thePath)
  {
    return hasMarkerBeside(thePath, "data/r/r.qrv");
  }

  bool isVolumeJson(const TCollection_AsciiString& thePath)
  {
    return hasMarkerBeside(thePath, "data/r/r.vol");
  }

  bool isBinaryDxf(const FormatProbe& theProbe)
  {
    char aStart[DxfFile::THE_BINARY_SIGN_SIZE];
    for (size_t aPos = 0; aPos < sizeof(aStart); ++aPos)
      aStart[aPos] = static_cast<char>(theProbe.Byte(aPos));
    return theProbe.NbRead() >= sizeof(aStart) && DxfFile::IsBinary(aStart, sizeof(aStart));
  }

  bool isStepFile(const FormatProbe& theProbe)
  {
    return theProbe.StartsWith("ISO-10303-21") && theProbe.Contains("FILE_SCHEMA");
  }

  //! The transmit-file banner, both line ends alike.
  bool isParasolid(const FormatProbe& theProbe)
  {
    static const char THE_LINE1[] = "**ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz**************************";
    static const char THE_LINE2[] = "**PARASOLID !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~0123456789**************************";
    static_assert(sizeof(THE_LINE1) == 81 && sizeof(THE_LINE2) == 81, "banner lines are 80 characters");
    for (const char* anEol : { "\r\n", "\n" })
    {
      const std::string aBanner = std::string(THE_LINE1) + anEol + THE_LINE2 + anEol + "**PART1;";
      if (theProbe.StartsWith(aBanner.c_str()))
      {
        return true;
      }
    }
    return false;
  }

  //! The start-section flag in column 73 with sequence number 1.
  bool isIges(const FormatProbe& theProbe)
  {
    if (theProbe.Byte(72) != 'S')
    {
      return false;
    }
    size_t aPos = 73;
    while (aPos < 80 && (theProbe.Byte(aPos) == ' ' || theProbe.Byte(aPos) == '0'))
    {
      ++aPos;
    }
    return theProbe.Byte(aPos) == '1' && !std::isalnum(theProbe.Byte(aPos + 1));
  }

  bool isJt(const FormatProbe& theProbe)
  {
    return theProbe.StartsWith("Version ") && (theProbe.StartsWith("JT", 12) || theProbe.StartsWith("JT", 13));
  }

  using P = const FormatProbe&;
}

const Tools::NamedFormat Tools::THE_NAMED_FORMATS[FileFormat_NB] = {
  Row::Of("UNKNOWN", FileFormat_UNKNOWN, 0),
  Row::Of("BREP", FileFormat_BREP, I | E | B | M | NLU)
    .WithExtensions("brep rle")
    .WithSign(XML + 60, [](P p) { return p.StartsWith("DBRep_DrawableShape") || p.StartsWith("Quorvane Topology V1"); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "Quorvane Boundary Representation"), "brep")
    .WithReader(&newReader<ZelImportShape>)
    .WithWriter(&newWriter<ZelExportShape>),
  Row::Of("BinBREP", FileFormat_BinBREP, I | E | B | M | NLU)
    .WithSign(XML + 70, [](P p) { return p.StartsWith("\nQuorvane Topology V3"); })
    .WithReader(&newReader<ZelImportShape>)
    .WithWriter(&newWriter<ZelExportShape>),
  Row::Of("STEP", FileFormat_STEP, I | E | B)
    .WithExtensions("step stp stpz stpx stpxz")
    .WithSign(OWN + 1, [](P p) { return isStepFile(p); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "STandard for Exchange of Product model data"), "stp step")
    .WithReader(&ZelImportExport::newCadReader)
    .WithWriter(&newWriter<ZelExportShape>)
    .WithStaticInit([] { defineLibraryOption("read.step.library", false); }),
  Row::Of("IGES", FileFormat_IGES, I | E | B)
    .WithExtensions("igs iges")
    .WithSign(XML + 100, [](P p) { return isIges(p); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "Initial Graphics Exchange Specification"), "igs iges")
    .WithReader(&ZelImportExport::newCadReader)
    .WithWriter(&newWriter<ZelExportShape>)
    .WithStaticInit([] { defineLibraryOption("read.iges.library", false); }),
  Row::Of("XBF", FileFormat_XBF, I | E | B | M | NLU)
    .WithExtensions("xbf")
    .WithSign(OWN + 130, [](P p) { return p.StartsWith("BINFILE") && p.ExtensionIs("xbf"); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "Quorvane Data eXchange Binary Format"), "xbf")
    .WithReader(&newReader<ZelImportShape>)
    .WithWriter(&newWriter<ZelExportShape>),
  Row::Of("XmlXCAF", FileFormat_XmlXCAF, I | E | B | NLU)
    .WithExtensions("xml")
    .WithSign(XML, [](P p) { return p.XmlRoot() == "document" && p.XmlRootHasAttribute("format", "XmlXCAF"); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "Quorvane Data eXchange XML Format"), "xml")
    .WithReader(&newReader<ZelImportShape>)
    .WithWriter(&newWriter<ZelExportShape>),
  Row::Of("DXF", FileFormat_DXF, I | B)
    .WithExtensions("dxf")
    .WithSign(BYTES + 30, [](P p) { return p.ExtensionIs("dxf") && p.IsText(); })
    // Binary drawings are recognised so that reading refuses them with the reason.
    .WithSign(OWN + 140, [](P p) { return isBinaryDxf(p); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "Drawing Exchange Format"), "dxf")
    .WithReader(&ZelImportExport::newCadReader)
    .WithWriter(&newWriter<ZelExportShape>)
    .WithStaticInit([] { defineLibraryOption("read.dxf.library", false); }),
  Row::Of("XT", FileFormat_XT, I | B)
    .WithExtensions("x_t xt x_b xb xmt_txt xmt_bin")
    .WithSign(XML + 50, [](P p) { return isParasolid(p); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "Parasolid XT File"), "x_t xt x_b xb xmt_txt xmt_bin")
    .WithReader(&ZelImportExport::newCadReader)
    .WithWriter(&newWriter<ZelExportShape>)
    .WithStaticInit([] { defineLibraryOption("read.xt.library", false); }),
  Row::Of("ACIS", FileFormat_ACIS, I | B)
    .WithExtensions("sat asat")
    .WithSign(BYTES + 40, [](P p) { return (p.ExtensionIs("sat") || p.ExtensionIs("asat")) && p.IsText(); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "ACIS"), "sat asat")
    .WithReader(&ZelImportExport::newCadReader)
    .WithStaticInit([] { defineLibraryOption("read.sat.library", false); }),
  Row::Of("BinACIS", FileFormat_BinACIS, I | B)
    .WithExtensions("sab asab")
    .WithSign(BYTES + 50, [](P p) { return p.ExtensionIs("sab") && (p.StartsWith("ACIS BinaryFile") || p.StartsWith("ASM BinaryFile4")); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "BinACIS"), "sab asab")
    .WithReader(&ZelImportExport::newCadReader),
  Row::Of("PLY", FileFormat_PLY, I | E | M | NLU)
    .WithExtensions("ply")
    .WithSign(OWN + 10, [](P p) { return p.StartsWith("ply") && p.IsSpace(3); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "Polygon File Format"), "ply")
    .WithReader(&newReader<PlyReader>)
    .WithWriter(&newWriter<PlyWriter>)
    .WithStaticInit([] {
      PlyReader::StaticInit();
      PlyWriter::StaticInit();
    }),
  Row::Of("STL", FileFormat_STL, I | E | M | NLU)
    .WithExtensions("stl stla stlb")
    .WithSign(OWN + 20, [](P p) { return (p.StartsWith("solid") || p.StartsWith("SOLID")) && p.IsSpace(5); })
    .WithSign(BYTES + 10, [](P p) { return p.ExtensionIs("stl") || p.ExtensionIs("stlb"); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "STereo Lithography Format"), "stl")
    .WithReader(&newReader<StlReader>)
    .WithWriter(&newWriter<StlWriter>)
    .WithStaticInit([] {
      StlReader::StaticInit();
      StlWriter::StaticInit();
    }),
  Row::Of("OBJ", FileFormat_OBJ, I | E | M | NLU)
    .WithExtensions("obj")
    .WithSign(BYTES + 20, [](P p) { return p.ExtensionIs("obj") && p.IsText(); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "Wavefront Object"), "obj")
    .WithReader(&newObjReader)
    .WithWriter(&newWriter<ObjWriter>)
    .WithStaticInit([] {
      ObjReader::StaticInit();
      ObjWriter::StaticInit();
      defineLibraryOption("read.obj.library", true);
    }),
  Row::Of("OFF", FileFormat_OFF, I | E | M | NLU)
    .WithExtensions("off")
    .WithSign(OWN + 30, [](P p) { return p.StartsWith("OFF"); })
    // Blank and comment lines before the keyword, as OFF files of other tools have.
    .WithSign(OWN + 31, [](P p) { return p.ExtensionIs("off") && p.StartsWithPastComments("OFF"); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "Object File Format"), "off")
    .WithReader(&newReader<OffReader>)
    .WithWriter(&newWriter<OffWriter>)
    .WithStaticInit([] {
      OffReader::StaticInit();
      OffWriter::StaticInit();
    }),
  Row::Of("glTF", FileFormat_glTF, I | E | M)
    .WithExtensions("gltf")
    .WithSign(BYTES, [](P p) { return p.ExtensionIs("gltf") && p.IsText(); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "GL Transmission Format"), "gltf glb")
    .WithReader(&newGltfReader)
    .WithWriter(&newWriter<GltfWriter>)
    .WithStaticInit(&initGltf),
  Row::Of("glb", FileFormat_glb, I | E | M)
    .WithExtensions("glb")
    .WithSign(OWN + 40, [](P p) { return p.StartsWith("glTF"); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "GL Transmission Format (Binary)"), "glb")
    .WithReader(&newGltfReader)
    .WithWriter(&newWriter<GltfWriter>)
    .WithStaticInit(&initGltf),
  Row::Of("FBX", FileFormat_FBX, I | M)
    .WithExtensions("fbx")
    .WithSign(OWN + 80, [](P p) { return p.StartsWith("Kaydara FBX Binary"); })
    .WithSign(XML + 90, [](P p) { return p.Contains("FBXHeaderExtension:") && p.Contains("FBXHeaderVersion:"); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "FBX"), "fbx")
    .WithReader(&newFbxReader)
    .WithStaticInit([] {
      FbxCafReader::StaticInit();
      defineLibraryOption("read.fbx.library", true);
    }),
  Row::Of("JT", FileFormat_JT, I | M)
    .WithExtensions("jt")
    .WithSign(OWN + 50, [](P p) { return isJt(p); })
    .WithSign(OWN + 51, [](P p) {
      return (p.StartsWith("Version 8.0") || p.StartsWith("Version 8.1")) && p.ExtensionIs("jt");
    })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "JT"), "jt")
    .WithReader(&ZelImportExport::newCadReader)
    .WithWriter(&newWriter<ZelExportShape>)
    .WithStaticInit([] {
      JtReader::StaticInit();
      defineLibraryOption("read.jt.library", false);
    }),
  Row::Of("MSH", FileFormat_MSH, I | E | M | NLU)
    .WithExtensions("msh")
    .WithSign(OWN + 60, [](P p) { return p.StartsWith("$MeshFormat"); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "Gmsh mesh File"), "msh")
    .WithReader(&newReader<GmshReader>)
    .WithWriter(&newWriter<GmshWriter>)
    .WithStaticInit([] {
      GmshReader::StaticInit();
      GmshWriter::StaticInit();
    }),
  Row::Of("WRL", FileFormat_WRL, I | E | M)
    .WithExtensions("wrl")
    .WithSign(OWN + 70, [](P p) { return p.StartsWith("#VRML V2.0"); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "VRML (Virtual Reality Modeling Language)"), "wrl")
    .WithReader(&newReader<VrmlReader>)
    .WithWriter(&newWriter<ZelExportShape>),
  Row::Of("BLEND", FileFormat_BLEND, I | M)
    .WithExtensions("blend")
    .WithSign(OWN + 90, [](P p) { return p.StartsWith("BLENDER_v") || p.StartsWith("BLENDER-v"); })
    // Blender saves compressed files with gzip under the same extension.
    .WithSign(OWN + 91, [](P p) { return p.StartsWith("\x1F\x8B") && p.ExtensionIs("blend"); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "Blender file"), "blend")
    .WithReader(&newReader<AssimpReader>),
  Row::Of("3DS", FileFormat_3DS, I | M | NLU)
    .WithExtensions("3ds")
    .WithSign(OWN + 100, [](P p) { return p.StartsWith("MM") && p.ExtensionIs("3ds"); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "3DS"), "3ds")
    .WithReader(&newReader<AssimpReader>),
  Row::Of("3MF", FileFormat_3MF, I | M)
    .WithExtensions("3mf")
    .WithSign(BYTES + 120, [](P p) { return p.ExtensionIs("3mf"); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "3MF"), "3mf")
    .WithReader(&newReader<AssimpReader>),
  Row::Of("AC3D", FileFormat_AC3D, I | M | NLU)
    .WithExtensions("ac")
    .WithSign(OWN + 110, [](P p) {
      return (p.StartsWith("AC3Db") || p.StartsWith("\xEF\xBB\xBF" "AC3Db")) && p.ExtensionIs("ac");
    })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "AC3D"), "ac")
    .WithReader(&newReader<AssimpReader>),
  Row::Of("AMF", FileFormat_AMF, I | M)
    .WithExtensions("amf")
    .WithSign(XML + 10, [](P p) { return p.XmlRoot() == "amf"; })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "Additive Manufacturing File Format"), "amf")
    .WithReader(&newReader<AssimpReader>),
  Row::Of("ASE", FileFormat_ASE, I | M | NLU)
    .WithExtensions("ase")
    .WithSign(OWN + 120, [](P p) { return p.StartsWith("*3DSMAX_ASCIIEXPORT"); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "ASE"), "ase")
    .WithReader(&newReader<AssimpReader>),
  Row::Of("COLLADA", FileFormat_COLLADA, I | M)
    .WithExtensions("dae")
    .WithSign(XML + 20, [](P p) { return p.XmlRoot() == "COLLADA"; })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "COLLADA"), "dae")
    .WithReader(&newReader<AssimpReader>),
  Row::Of("X3D", FileFormat_X3D, I | M | NLU)
    .WithExtensions("x3d")
    .WithSign(XML + 30, [](P p) { return p.XmlRoot() == "X3D"; })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "X3D"), "x3d x3dv")
    .WithReader(&newReader<AssimpReader>),
  Row::Of("RHINO", FileFormat_RHINO, I | M)
    .WithExtensions("3dm")
    .WithSign(XML + 40, [](P p) { return p.StartsWith("3D Geometry File Format") && p.ExtensionIs("3dm"); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "Rhino"), "3dm")
    .WithReader(&ZelImportExport::newCadReader)
    .WithStaticInit([] { defineLibraryOption("read.3dm.library", false); }),
  Row::Of("IFC", FileFormat_IFC, I | M)
    .WithExtensions("ifc ifcxml")
    // An IFC file is a STEP file of its own schema.
    .WithSign(OWN, [](P p) { return isStepFile(p) && p.Contains("'IFC"); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "IFC"), "ifc ifcxml")
    .WithReader(&newIfcReader)
    .WithStaticInit([] { defineLibraryOption("read.ifc.library", true); }),
  Row::Of("PSL", FileFormat_PSL, PC | NLU)
    .WithExtensions("psl")
    .WithSign(BYTES + 60, [](P p) { return p.ExtensionIs("psl") && p.StartsWith("PSLF"); })
    .WithReader(&newReader<PointCloudReader>),
  Row::Of("PTS", FileFormat_PTS, I | PC)
    .WithExtensions("pts")
    .WithSign(BYTES + 70, [](P p) { return p.ExtensionIs("pts") && p.IsText(); })
    .WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "PTS Point Cloud data"), "pts")
    .WithReader(&newReader<PtsReader>)
    .WithStaticInit(&PtsReader::StaticInit),
  Row::Of("PTX", FileFormat_PTX, PC | NLU)
    .WithExtensions("ptx")
    .WithSign(BYTES + 80, [](P p) { return p.ExtensionIs("ptx"); })
    .WithReader(&newReader<PointCloudReader>),
  Row::Of("E57", FileFormat_E57, PC | NLU)
    .WithExtensions("e57")
    .WithSign(BYTES + 90, [](P p) { return p.ExtensionIs("e57") && p.StartsWith("ASTM-E57"); })
    .WithReader(&newReader<PointCloudReader>),
  Row::Of("PLYPNT", FileFormat_PLYPNT, PC | NLU).WithReader(&newReader<PointCloudReader>),
  Row::Of("KOLJSON", FileFormat_KOLJSON, PC | NLU)
    .WithExtensions("json", &isPointCloudJson)
    .WithSign(BYTES + 100, [](P p) { return p.ExtensionIs("json") && p.IsText() && isPointCloudJson(p.Path()); })
    .WithReader(&newReader<PointCloudReader>),
  Row::Of("REK", FileFormat_REK, VOL)
    .WithExtensions("rek")
    .WithSign(BYTES + 110, [](P p) { return p.ExtensionIs("rek"); })
    .WithReader(&newReader<VolumeObjectReader>)
    .WithStaticInit(&VolumeObjectReader::StaticInit),
  Row::Of("VDRNJSON", FileFormat_VDRNJSON, VOL | NLU)
    .WithExtensions("json", &isVolumeJson)
    .WithSign(BYTES + 101, [](P p) { return p.ExtensionIs("json") && p.IsText() && isVolumeJson(p.Path()); })
    .WithReader(&newReader<VolumeObjectReader>)
    .WithStaticInit(&VolumeObjectReader::StaticInit),
  // Formats that are recognised by their extensions and have no reader.
  Row::Of("DCM", FileFormat_DCM, B | NLU).WithExtensions("dcm"),
  Row::Of("CGR", FileFormat_CGR, B | NLU).WithExtensions("cgr"),
  Row::Of("CADDS", FileFormat_CADDS, B | NLU).WithExtensions("_pd"),
  Row::Of("CATIAV4", FileFormat_CATIAV4, B).WithExtensions("model dlv dlv3 exp session"),
  Row::Of("CATIAV5", FileFormat_CATIAV5, B)
    .WithExtensions("catdrawing catpart catproduct")
    .WithSign(XML + 80, [](P p) { return p.StartsWith("V5_CFV2"); }),
  Row::Of("CATIAV6", FileFormat_CATIAV6, B).WithExtensions("3dxml"),
  Row::Of("CEREC_SIRONA", FileFormat_CEREC_SIRONA, B | NLU).WithExtensions("sdt cdt idt"),
  Row::Of("DWG", FileFormat_DWG, B).WithExtensions("dwg"),
  Row::Of("IDEAS", FileFormat_IDEAS, B).WithExtensions("arc"),
  Row::Of("INVENTOR", FileFormat_INVENTOR, B).WithExtensions("ipt iam"),
  Row::Of("PLMXML", FileFormat_PLMXML, B).WithExtensions("plmxml"),
  Row::Of("PROE", FileFormat_PROE, B).WithExtensions("drw xpr xas"),
  Row::Of("PROCERA", FileFormat_PROCERA, B).WithExtensions("c3s"),
  Row::Of("ROBFACE", FileFormat_ROBFACE, B).WithExtensions("rf"),
  Row::Of("SOLID_EDGE", FileFormat_SOLID_EDGE, B).WithExtensions("dft par psm asm"),
  Row::Of("SOLIDWORKS", FileFormat_SOLIDWORKS, B).WithExtensions("slddrw sldprt sldasm"),
  Row::Of("UGNX", FileFormat_UGNX, B).WithExtensions("prt"),
  Row::Of("VDAFS", FileFormat_VDAFS, B).WithExtensions("vda"),
  // 57 is a gap: its row has an empty name so that no look-up finds it.
  Row::Of("", FileFormat(57), 0),
  Row::Of("PNG", FileFormat_PNG, E | IMG).WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "Portable Network Graphics"), "png"),
  Row::Of("JPEG", FileFormat_JPEG, E | IMG),
  Row::Of("LOG", FileFormat_LOG, E | LOG).WithTitle(QT_TRANSLATE_NOOP("FileFormatModel", "Application log"), "log"),
  Row::Of("FOLDER", FileFormat_FOLDER, I).WithReader(&newReader<ZelImportFolder>),
};
