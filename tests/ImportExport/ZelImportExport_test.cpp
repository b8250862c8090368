#include "ExchangeTestTools.h"

#include <exchange/ZelExportShape.h>
#include <folder/ZelImportFolder.h>
#include <exchange/ZelImportShape.h>

#include <Interface_Static.hxx>

using namespace ExchangeTest;

namespace
{
  struct OptionRow
  {
    const char* Name;
    const char* Family; //!< nullptr: declared by a translator, family not checked
    const char* Text;   //!< the value as text, nullptr to check the integer
    int Integer;
  };

  const OptionRow THE_OPTIONS[] = {
    { "read.fbx.library", "XLIB", "QRV", 0 },
    { "read.ifc.library", "XLIB", "QRV", 0 },
    { "read.obj.library", "XLIB", "QRV", 0 },
    { "read.gltf.library", "XLIB", "QRV", 0 },
    { "read.step.library", "XLIB", "QRV", 0 },
    { "read.iges.library", "XLIB", "QRV", 0 },
    { "read.jt.library", "XLIB", "QRV", 0 },
    { "read.3dm.library", "XLIB", "QRV", 0 },
    { "read.dxf.library", "XLIB", "QRV", 0 },
    { "read.sat.library", "XLIB", "QRV", 0 },
    { "read.xt.library", "XLIB", "QRV", 0 },
    { "write.xbf.triangles", "XXBF", "On", 1 },
    { "write.xmlxcaf.compat670", "XXmlXCAF", "Off", 0 },
    { "write.jt.nbgenlods0", "XJT", nullptr, 1 },
    { "read.step.assembly.level", nullptr, nullptr, 2 },
    { "read.step.product.mode", nullptr, nullptr, 0 },
    { "read.surfacecurve.mode", nullptr, nullptr, 0 },
    { "read.step.shape.repr", nullptr, nullptr, 1 },
    { "read.step.product.context", nullptr, nullptr, 1 },
    { "read.step.shape.aspect", nullptr, nullptr, 1 },
    { "read.step.shape.relationship", nullptr, nullptr, 1 },
    { "read.iges.bspline.continuity", nullptr, nullptr, 0 },
    { "read.iges.onlyvisible", nullptr, nullptr, 0 },
    { "read.dxf.insunits.scale", "dxf", "On", 1 },
    { "write.step.schema", nullptr, "AP214IS", 0 },
    { "write.surfacecurve.mode", nullptr, nullptr, 1 },
    { "write.step.unit", nullptr, nullptr, 6 },
    { "write.iges.unit", nullptr, nullptr, 6 },
    { "write.iges.brep.mode", nullptr, nullptr, 0 },
    { "write.dxf.acis.mode", "XSTEP", "Off", 0 },
    { "write.dxf.version", "XSTEP", "R14", 14 },
    { "write.dxf.deflection.factor", "XSTEP", "0.05", 0 },
    { "read.dxf.anonymous.blocks", "XSTEP", "On", 1 },
    { "read.dxf.textentities", "XSTEP", "Off", 0 },
    { "read.dxf.hatchentities", "XSTEP", "Off", 0 },
    { "read.dxf.resource.name", "XSTEP", "DXF", 0 },
    { "write.dxf.sequence", "XSTEP", "ToDXF", 0 },
    { "read.jt.lod0", "XJT", "BEST", 0 },
    { "read.jt.prim2brep", "XJT", "Off", 0 },
    { "read.jt.primdedupl", "XJT", "On", 1 },
    { "read.jt.smoothangle2", "XJT", "0", 0 },
    { "read.xt.resource.name", nullptr, "XT", 0 },
    { "read.xt.sequence", nullptr, "FromXT", 0 },
    { "read.sat.sequence", nullptr, "FromSAT", 0 },
  };

  std::string typeName(const quorvane::handle<Standard_Transient>& theObject)
  {
    return theObject.IsNull() ? "null" : theObject->DynamicType()->Name();
  }
}

TEST(ZelImportExport, InitStaticDefinesEveryOptionWithItsDefault)
{
  InitStaticOnce();
  for (const OptionRow& aRow : THE_OPTIONS)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<Interface_Static> anOption = Interface_Static::Static(aRow.Name);
    ASSERT_FALSE(anOption.IsNull());
    if (aRow.Family != nullptr)
    {
      EXPECT_STREQ(aRow.Family, anOption->Family().ToCString());
    }
    if (aRow.Text != nullptr)
      EXPECT_STREQ(aRow.Text, Interface_Static::CVal(aRow.Name));
    else
      EXPECT_EQ(aRow.Integer, Interface_Static::IVal(aRow.Name));
  }
}

TEST(ZelImportExport, LibraryOptionsAcceptOnlyTheirValues)
{
  InitStaticOnce();
  // ASSIMP exists for the four families read through it, nowhere else.
  EXPECT_TRUE(Interface_Static::SetCVal("read.obj.library", "ASSIMP"));
  EXPECT_EQ(1, Interface_Static::IVal("read.obj.library"));
  EXPECT_TRUE(Interface_Static::SetCVal("read.obj.library", "QRV"));
  EXPECT_EQ(0, Interface_Static::IVal("read.obj.library"));
  EXPECT_FALSE(Interface_Static::SetCVal("read.step.library", "ASSIMP"));
  EXPECT_STREQ("QRV", Interface_Static::CVal("read.step.library"));
  // The number of generated JT levels stays within 1..5.
  EXPECT_FALSE(Interface_Static::SetIVal("write.jt.nbgenlods0", 6));
  EXPECT_FALSE(Interface_Static::SetIVal("write.jt.nbgenlods0", 0));
  EXPECT_EQ(1, Interface_Static::IVal("write.jt.nbgenlods0"));
}

TEST(ZelImportExport, ReaderFactoryTable)
{
  InitStaticOnce();
  for (int aFormat = 0; aFormat <= 61; ++aFormat)
  {
    SCOPED_TRACE(aFormat);
    const quorvane::handle<ZelImport> aReader = ZelImportExport::newImportTool(FileFormat(aFormat));
    if (aFormat == 0 || (aFormat >= 39 && aFormat <= 60))
      EXPECT_TRUE(aReader.IsNull());
    else if (aFormat >= FileFormat_BREP && aFormat <= FileFormat_BinACIS)
      EXPECT_EQ("ZelImportShape", typeName(aReader));
    else if (aFormat == FileFormat_FOLDER)
      EXPECT_EQ("ZelImportFolder", typeName(aReader));
    else
      EXPECT_FALSE(aReader.IsNull());
  }
  EXPECT_TRUE(ZelImportExport::newImportTool(FileFormat(62)).IsNull());
}

TEST(ZelImportExport, PreparedReaderCarriesFormatDocumentAndUnitFlag)
{
  InitStaticOnce();
  const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
  const struct
  {
    FileFormat Format;
    bool NoLengthUnit;
  } THE_ROWS[] = { { FileFormat_STL, true }, { FileFormat_STEP, false }, { FileFormat_BREP, true },
                   { FileFormat_XmlXCAF, true }, { FileFormat_FOLDER, false } };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(int(aRow.Format));
    const quorvane::handle<ZelImport> aReader =
      ZelImportExport::NewImportTool(aRow.Format, aDoc, quorvane::handle<Prs3d_Drawer>(), 256);
    ASSERT_FALSE(aReader.IsNull());
    EXPECT_EQ(aRow.NoLengthUnit, aReader->IsNoLengthUnit());
    EXPECT_EQ(256, aReader->MemoryLimitMiB());
    EXPECT_EQ(aDoc->Document(), aReader->Document());
  }
}

TEST(ZelImportExport, FolderImporterReceivesTheDrawer)
{
  InitStaticOnce();
  const quorvane::handle<Prs3d_Drawer> aDrawer = new Prs3d_Drawer();
  const quorvane::handle<ZelImportFolder> aFolder = quorvane::handle<ZelImportFolder>::DownCast(
    ZelImportExport::NewImportTool(FileFormat_FOLDER, EmptyDoc(), aDrawer, -1));
  ASSERT_FALSE(aFolder.IsNull());
  EXPECT_EQ(aDrawer, aFolder->Drawer());
  EXPECT_TRUE(aFolder->IsTopLevel());
}

TEST(ZelImportExport, WriterFactoryTable)
{
  InitStaticOnce();
  const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
  const FileFormat THE_SHAPE_WRITERS[] = { FileFormat_BREP, FileFormat_BinBREP, FileFormat_STEP, FileFormat_IGES,
                                           FileFormat_XBF,  FileFormat_XmlXCAF, FileFormat_DXF,  FileFormat_XT,
                                           FileFormat_JT,   FileFormat_WRL };
  const FileFormat THE_MESH_WRITERS[] = { FileFormat_PLY, FileFormat_STL, FileFormat_OBJ, FileFormat_OFF,
                                          FileFormat_glTF, FileFormat_glb, FileFormat_MSH };
  const FileFormat THE_NONE[] = { FileFormat_UNKNOWN, FileFormat_ACIS, FileFormat_BinACIS, FileFormat_FBX,
                                  FileFormat_PNG,     FileFormat_JPEG, FileFormat_LOG,     FileFormat_FOLDER };
  const auto make = [&](const FileFormat theFormat) {
    return ZelImportExport::NewExportTool(theFormat, aDoc, quorvane::handle<AIS_InteractiveContext>(), ZelExport::PartsFilter_All);
  };
  for (const FileFormat aFormat : THE_SHAPE_WRITERS)
    EXPECT_EQ("ZelExportShape", typeName(make(aFormat))) << int(aFormat);
  for (const FileFormat aFormat : THE_MESH_WRITERS)
    EXPECT_FALSE(make(aFormat).IsNull()) << int(aFormat);
  for (const FileFormat aFormat : THE_NONE)
    EXPECT_TRUE(make(aFormat).IsNull()) << int(aFormat);
}

TEST(ZelImportExport, InitStaticAgainKeepsWhatWasChosen)
{
  InitStaticOnce();
  ASSERT_TRUE(Interface_Static::SetCVal("read.gltf.library", "ASSIMP"));
  ZelImportExport::InitStatic();
  EXPECT_STREQ("ASSIMP", Interface_Static::CVal("read.gltf.library"));
  Interface_Static::SetCVal("read.gltf.library", "QRV");
}
