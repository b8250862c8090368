#include "ImportExportTestTools.h"

#include <Tools.h>

#include <set>

#include <sys/stat.h>

namespace
{
  struct RowCase
  {
    const char* Name;
    uint32_t Flags;
  };

  // Names and flags of every row, by value.
  const RowCase THE_ROWS[FileFormat_NB] = {
    { "UNKNOWN", 0x0 },      { "BREP", 0x21e },        { "BinBREP", 0x21e }, { "STEP", 0xe },     { "IGES", 0xe },
    { "XBF", 0x21e },        { "XmlXCAF", 0x20e },     { "DXF", 0xa },       { "XT", 0xa },       { "ACIS", 0xa },
    { "BinACIS", 0xa },      { "PLY", 0x216 },         { "STL", 0x216 },     { "OBJ", 0x216 },    { "OFF", 0x216 },
    { "glTF", 0x16 },        { "glb", 0x16 },          { "FBX", 0x12 },      { "JT", 0x12 },      { "MSH", 0x216 },
    { "WRL", 0x16 },         { "BLEND", 0x12 },        { "3DS", 0x212 },     { "3MF", 0x12 },     { "AC3D", 0x212 },
    { "AMF", 0x12 },         { "ASE", 0x212 },         { "COLLADA", 0x12 },  { "X3D", 0x212 },    { "RHINO", 0x12 },
    { "IFC", 0x12 },         { "PSL", 0x280 },         { "PTS", 0x82 },      { "PTX", 0x280 },    { "E57", 0x280 },
    { "PLYPNT", 0x280 },     { "KOLJSON", 0x280 },     { "REK", 0x100 },     { "VDRNJSON", 0x300 }, { "DCM", 0x208 },
    { "CGR", 0x208 },        { "CADDS", 0x208 },       { "CATIAV4", 0x8 },   { "CATIAV5", 0x8 },  { "CATIAV6", 0x8 },
    { "CEREC_SIRONA", 0x208 }, { "DWG", 0x8 },         { "IDEAS", 0x8 },     { "INVENTOR", 0x8 }, { "PLMXML", 0x8 },
    { "PROE", 0x8 },         { "PROCERA", 0x8 },       { "ROBFACE", 0x8 },   { "SOLID_EDGE", 0x8 }, { "SOLIDWORKS", 0x8 },
    { "UGNX", 0x8 },         { "VDAFS", 0x8 },         { "", 0x0 },          { "PNG", 0x24 },     { "JPEG", 0x24 },
    { "LOG", 0x44 },         { "FOLDER", 0x2 },
  };

  struct ExtCase
  {
    const char* Extension;
    FileFormat Format;
  };

  const ExtCase THE_EXTENSIONS[] = {
    { "brep", FileFormat_BREP },      { "rle", FileFormat_BREP },        { "step", FileFormat_STEP },
    { "stp", FileFormat_STEP },       { "stpz", FileFormat_STEP },       { "stpx", FileFormat_STEP },
    { "stpxz", FileFormat_STEP },     { "igs", FileFormat_IGES },        { "iges", FileFormat_IGES },
    { "xbf", FileFormat_XBF },        { "xml", FileFormat_XmlXCAF },     { "dxf", FileFormat_DXF },
    { "x_t", FileFormat_XT },         { "xt", FileFormat_XT },           { "x_b", FileFormat_XT },
    { "xb", FileFormat_XT },          { "xmt_txt", FileFormat_XT },      { "xmt_bin", FileFormat_XT },
    { "sat", FileFormat_ACIS },       { "asat", FileFormat_ACIS },       { "sab", FileFormat_BinACIS },
    { "asab", FileFormat_BinACIS },   { "ply", FileFormat_PLY },         { "stl", FileFormat_STL },
    { "stla", FileFormat_STL },       { "stlb", FileFormat_STL },        { "obj", FileFormat_OBJ },
    { "off", FileFormat_OFF },        { "gltf", FileFormat_glTF },       { "glb", FileFormat_glb },
    { "fbx", FileFormat_FBX },        { "jt", FileFormat_JT },           { "msh", FileFormat_MSH },
    { "wrl", FileFormat_WRL },        { "blend", FileFormat_BLEND },     { "3ds", FileFormat_3DS },
    { "3mf", FileFormat_3MF },        { "ac", FileFormat_AC3D },         { "amf", FileFormat_AMF },
    { "ase", FileFormat_ASE },        { "dae", FileFormat_COLLADA },     { "x3d", FileFormat_X3D },
    { "3dm", FileFormat_RHINO },      { "ifc", FileFormat_IFC },         { "ifcxml", FileFormat_IFC },
    { "psl", FileFormat_PSL },        { "pts", FileFormat_PTS },         { "ptx", FileFormat_PTX },
    { "e57", FileFormat_E57 },        { "rek", FileFormat_REK },         { "dcm", FileFormat_DCM },
    { "cgr", FileFormat_CGR },        { "_pd", FileFormat_CADDS },       { "model", FileFormat_CATIAV4 },
    { "dlv", FileFormat_CATIAV4 },    { "dlv3", FileFormat_CATIAV4 },    { "exp", FileFormat_CATIAV4 },
    { "session", FileFormat_CATIAV4 }, { "catdrawing", FileFormat_CATIAV5 }, { "catpart", FileFormat_CATIAV5 },
    { "catproduct", FileFormat_CATIAV5 }, { "3dxml", FileFormat_CATIAV6 }, { "sdt", FileFormat_CEREC_SIRONA },
    { "cdt", FileFormat_CEREC_SIRONA }, { "idt", FileFormat_CEREC_SIRONA }, { "dwg", FileFormat_DWG },
    { "arc", FileFormat_IDEAS },      { "ipt", FileFormat_INVENTOR },    { "iam", FileFormat_INVENTOR },
    { "plmxml", FileFormat_PLMXML },  { "drw", FileFormat_PROE },        { "xpr", FileFormat_PROE },
    { "xas", FileFormat_PROE },       { "c3s", FileFormat_PROCERA },     { "rf", FileFormat_ROBFACE },
    { "dft", FileFormat_SOLID_EDGE }, { "par", FileFormat_SOLID_EDGE },  { "psm", FileFormat_SOLID_EDGE },
    { "asm", FileFormat_SOLID_EDGE }, { "slddrw", FileFormat_SOLIDWORKS }, { "sldprt", FileFormat_SOLIDWORKS },
    { "sldasm", FileFormat_SOLIDWORKS }, { "prt", FileFormat_UGNX },     { "vda", FileFormat_VDAFS },
    { "json", FileFormat_UNKNOWN },   { "txt", FileFormat_UNKNOWN },     { "png", FileFormat_UNKNOWN },
  };

  const std::string THE_XML_DECL = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

  std::string parasolidBanner(const std::string& theEol)
  {
    return "**ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz**************************" + theEol
         + "**PARASOLID !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~0123456789**************************" + theEol
         + "**PART1;";
  }

  //! theText in UTF-16, little or big endian, with or without byte-order mark.
  std::string utf16(const std::string& theText, const bool theIsBigEndian, const bool theWithMark = true)
  {
    std::string aData;
    if (theWithMark)
      aData = theIsBigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char aChar : theText)
    {
      aData += theIsBigEndian ? '\0' : aChar;
      aData += theIsBigEndian ? aChar : '\0';
    }
    return aData;
  }

  //! An IGES start line whose columns 73 to 80 hold theColumns.
  std::string igesStart(const std::string& theColumns)
  {
    return std::string(72, ' ') + theColumns + "\n";
  }

  struct ContentCase
  {
    const char* Name;
    const char* FileName;
    std::string Data;
    FileFormat Format;
  };
}

TEST(FileFormat, TableRowsNamesAndFlags)
{
  std::set<std::string> aNames;
  for (int aValue = 0; aValue < FileFormat_NB; ++aValue)
  {
    const Tools::NamedFormat& aRow = Tools::THE_NAMED_FORMATS[aValue];
    EXPECT_EQ(aValue, int(aRow.Format)) << aRow.Name;
    EXPECT_STREQ(THE_ROWS[aValue].Name, aRow.Name) << aValue;
    EXPECT_EQ(THE_ROWS[aValue].Flags, aRow.Flags) << aRow.Name;
    EXPECT_TRUE(aNames.insert(aRow.Name).second) << "duplicate name " << aRow.Name;
  }
  EXPECT_EQ(FileFormat_FOLDER, FileFormat_NB - 1);
}

TEST(FileFormat, LookUpByName)
{
  for (int aValue = 0; aValue < FileFormat_NB; ++aValue)
  {
    if (aValue == 57)
      continue;
    EXPECT_EQ(aValue, int(Tools::FormatFromName(THE_ROWS[aValue].Name))) << THE_ROWS[aValue].Name;
  }
  EXPECT_EQ(FileFormat_UNKNOWN, Tools::FormatFromName("step"));
  EXPECT_EQ(FileFormat_UNKNOWN, Tools::FormatFromName(""));
  EXPECT_EQ(FileFormat_UNKNOWN, Tools::FormatFromName(nullptr));
  EXPECT_STREQ("UNKNOWN", Tools::FormatName(62));
  EXPECT_STREQ("UNKNOWN", Tools::FormatName(-1));
  EXPECT_STREQ("glb", Tools::FormatName(FileFormat_glb));
}

TEST(FileFormat, FromExtensionOfEveryListedExtension)
{
  for (const ExtCase& aCase : THE_EXTENSIONS)
  {
    const TCollection_AsciiString aPath = TCollection_AsciiString("/nowhere/model.") + aCase.Extension;
    EXPECT_EQ(aCase.Format, Tools::FormatFromFileExtension(aPath)) << aCase.Extension;
    TCollection_AsciiString anUpper = aPath;
    anUpper.UpperCase();
    EXPECT_EQ(aCase.Format, Tools::FormatFromFileExtension(anUpper)) << anUpper.ToCString();
  }
}

TEST(FileFormat, FromExtensionEdgeCases)
{
  EXPECT_EQ(FileFormat_STEP, Tools::FormatFromFileExtension("Part.STEP"));
  EXPECT_EQ(FileFormat_UNKNOWN, Tools::FormatFromFileExtension(".stp"));
  EXPECT_EQ(FileFormat_UNKNOWN, Tools::FormatFromFileExtension("/models/rev.2/readme"));
  EXPECT_EQ(FileFormat_OBJ, Tools::FormatFromFileExtension("/models/rev.2/part.obj"));
  EXPECT_EQ(FileFormat_UNKNOWN, Tools::FormatFromFileExtension("a.abcdefghijklmnopqrst"));
  EXPECT_EQ(FileFormat_UNKNOWN, Tools::FormatFromFileExtension(""));
  EXPECT_EQ(FileFormat_UNKNOWN, Tools::FormatFromFileExtension("/nowhere/folder/"));
}

TEST(FileFormat, JsonNeedsAMarkerBesideIt)
{
  IETest::TempDir aDir;
  IETest::WriteFile(aDir.Path() / "none/scan.json", "{}");
  IETest::WriteFile(aDir.Path() / "kol/scan.json", "{}");
  IETest::WriteFile(aDir.Path() / "kol/data/r/r.qrv", "");
  IETest::WriteFile(aDir.Path() / "vol/scan.json", "{}");
  IETest::WriteFile(aDir.Path() / "vol/data/r/r.vol", "");
  IETest::WriteFile(aDir.Path() / "both/scan.json", "{}");
  IETest::WriteFile(aDir.Path() / "both/data/r/r.qrv", "");
  IETest::WriteFile(aDir.Path() / "both/data/r/r.vol", "");
  IETest::WriteFile(aDir.Path() / "binary/scan.json", std::string("\x01\x02", 2));
  IETest::WriteFile(aDir.Path() / "binary/data/r/r.qrv", "");

  const struct
  {
    const char* Name;
    const char* Path;
    FileFormat Format;
  } aCases[] = {
    { "no_marker", "none/scan.json", FileFormat_UNKNOWN },
    { "point_cloud_marker", "kol/scan.json", FileFormat_KOLJSON },
    { "volume_marker", "vol/scan.json", FileFormat_VDRNJSON },
    { "both_markers", "both/scan.json", FileFormat_KOLJSON },
  };
  for (const auto& aCase : aCases)
  {
    EXPECT_EQ(aCase.Format, Tools::FormatFromFileExtension(aDir(aCase.Path))) << aCase.Name;
    EXPECT_EQ(aCase.Format, Tools::FormatFromFileContent(aDir(aCase.Path))) << aCase.Name;
  }
  // content detection wants text
  EXPECT_EQ(FileFormat_KOLJSON, Tools::FormatFromFileExtension(aDir("binary/scan.json")));
  EXPECT_EQ(FileFormat_UNKNOWN, Tools::FormatFromFileContent(aDir("binary/scan.json")));
}

TEST(FileFormat, FromContentOfEverySign)
{
  const std::string aBinary("\x01\x02\x03\x00\xff", 5);
  const std::string aStlHeader = std::string("binary header") + std::string(67, '\0') + std::string("\x01\0\0\0", 4);
  const ContentCase aCases[] = {
    { "step", "renamed.bin", "ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('AUTOMOTIVE_DESIGN'));", FileFormat_STEP },
    { "ifc_in_step_header", "renamed.step", "ISO-10303-21;\nFILE_SCHEMA(('IFC2X3'));", FileFormat_IFC },
    { "step_without_schema", "a.step", "ISO-10303-21;\nHEADER;\n", FileFormat_UNKNOWN },
    { "ply", "renamed.dat", "ply\nformat ascii 1.0\n", FileFormat_PLY },
    { "ply_without_space", "a.dat", "plyx\n", FileFormat_UNKNOWN },
    { "stl_ascii", "renamed.dat", "solid cube\n", FileFormat_STL },
    { "stl_upper", "renamed.dat", "SOLID\tcube\n", FileFormat_STL },
    { "stl_binary_solid_header", "renamed.dat", "solid " + aBinary, FileFormat_STL },
    { "stl_binary_by_extension", "part.stl", aStlHeader, FileFormat_STL },
    { "stlb_by_extension", "part.stlb", aStlHeader, FileFormat_STL },
    { "off", "renamed.dat", "OFF\n3 1 0\n", FileFormat_OFF },
    { "off_after_blanks_and_comments", "a.off", "\n  # made by hand\n#\n\tOFF 3 1 0\n", FileFormat_OFF },
    { "off_after_comments_without_extension", "a.dat", "# made by hand\nOFF\n", FileFormat_UNKNOWN },
    { "off_after_text", "a.off", "model OFF\n", FileFormat_UNKNOWN },
    { "glb", "renamed.dat", std::string("glTF\x02\0\0\0", 8), FileFormat_glb },
    { "jt_offset_12", "model.bin", "Version 9.5 JT                      ", FileFormat_JT },
    { "jt_offset_13", "model.bin", "Version 10.0 JT                     ", FileFormat_JT },
    { "jt_8_1_with_extension", "model.jt", "Version 8.1 xx", FileFormat_JT },
    { "jt_8_0_with_extension", "model.jt", "Version 8.0 xx", FileFormat_JT },
    { "jt_8_1_without_extension", "model.bin", "Version 8.1 xx", FileFormat_UNKNOWN },
    { "msh", "renamed.dat", "$MeshFormat\n4.1 0 8\n", FileFormat_MSH },
    { "wrl", "renamed.dat", "#VRML V2.0 utf8\n", FileFormat_WRL },
    { "vrml1_not_wrl", "renamed.dat", "#VRML V1.0 ascii\n", FileFormat_UNKNOWN },
    { "fbx_binary", "renamed.dat", std::string("Kaydara FBX Binary  \0\x1a", 23), FileFormat_FBX },
    { "fbx_ascii", "renamed.dat", "; FBX 7.4.0\nFBXHeaderExtension:  {\n FBXHeaderVersion: 1003\n", FileFormat_FBX },
    { "blend_underscore", "renamed.dat", "BLENDER_v280", FileFormat_BLEND },
    { "blend_dash", "renamed.dat", "BLENDER-v279", FileFormat_BLEND },
    { "3ds_with_extension", "a.3ds", std::string("MM\x10\0\0\0", 6), FileFormat_3DS },
    { "3ds_without_extension", "a.dat", std::string("MM\x10\0\0\0", 6), FileFormat_UNKNOWN },
    { "ac3d", "a.ac", "AC3Db\nMATERIAL", FileFormat_AC3D },
    { "ac3d_bom", "a.ac", "\xEF\xBB\xBF" "AC3Db\n", FileFormat_AC3D },
    { "ac3d_without_extension", "a.txt", "AC3Db\n", FileFormat_UNKNOWN },
    { "ase", "renamed.dat", "*3DSMAX_ASCIIEXPORT 200\n", FileFormat_ASE },
    { "xbf", "a.xbf", std::string("BINFILE\0", 8), FileFormat_XBF },
    { "xbf_without_extension", "a.bin", std::string("BINFILE\0", 8), FileFormat_UNKNOWN },
    { "xmlxcaf_lf", "renamed.dat", THE_XML_DECL + "\n<document format=\"XmlXCAF\" xmlns=\"\">", FileFormat_XmlXCAF },
    { "xmlxcaf_crlf", "renamed.dat", THE_XML_DECL + "\r\n<document format=\"XmlXCAF\">", FileFormat_XmlXCAF },
    { "xml_other_document", "a.xml", THE_XML_DECL + "\n<document format=\"XmlTree\">", FileFormat_UNKNOWN },
    { "amf", "renamed.dat", THE_XML_DECL + "\n<amf>", FileFormat_AMF },
    { "collada", "renamed.dat",
      THE_XML_DECL + "\n<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">",
      FileFormat_COLLADA },
    { "x3d", "renamed.dat", THE_XML_DECL + "\r\n<!DOCTYPE X3D PUBLIC \"ISO//Web3D//DTD X3D 3.0//EN\" \"x\">",
      FileFormat_X3D },
    { "collada_lower_case_encoding_single_quotes", "renamed.dat",
      "<?xml version='1.0' encoding='utf-8'?>\n<COLLADA xmlns='http://www.collada.org/2005/11/COLLADASchema'>",
      FileFormat_COLLADA },
    { "collada_declaration_without_encoding", "renamed.dat", "<?xml version=\"1.0\"?>\n<COLLADA version=\"1.4.1\">",
      FileFormat_COLLADA },
    { "collada_1_5_without_declaration", "renamed.dat",
      "<COLLADA xmlns=\"http://www.collada.org/2008/03/COLLADASchema\" version=\"1.5.0\">", FileFormat_COLLADA },
    { "collada_utf16le", "renamed.dat", utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<COLLADA>", false),
      FileFormat_COLLADA },
    { "amf_attributes_standalone", "renamed.dat",
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>\n<amf unit=\"inch\">", FileFormat_AMF },
    { "amf_utf8_mark_comment_instruction", "renamed.dat",
      "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<?app x?>\n<amf>", FileFormat_AMF },
    { "amf_utf16be_without_mark", "renamed.dat", utf16("<?xml version=\"1.0\"?><amf>", true, false), FileFormat_AMF },
    { "amf_prefixed_root", "renamed.dat", "<a:amf xmlns:a=\"urn:x\">", FileFormat_AMF },
    { "x3d_3_3_doctype", "renamed.dat",
      THE_XML_DECL + "\n<!DOCTYPE X3D PUBLIC \"ISO//Web3D//DTD X3D 3.3//EN\" \"x3d-3.3.dtd\">\n<X3D profile='Immersive'>",
      FileFormat_X3D },
    { "x3d_internal_subset", "renamed.dat", "<!DOCTYPE X3D [ <!ENTITY a \"]>\"> ]>\n<X3D>", FileFormat_X3D },
    { "x3d_root_past_the_block", "renamed.dat",
      THE_XML_DECL + "\n<!DOCTYPE X3D>\n<!--" + std::string(3000, '-') + "-->\n<X3D>", FileFormat_X3D },
    { "xmlxcaf_single_quotes", "renamed.dat", "<?xml version='1.0'?>\n<document format = 'XmlXCAF'>",
      FileFormat_XmlXCAF },
    { "xml_other_root", "a.dat", THE_XML_DECL + "\n<html>", FileFormat_UNKNOWN },
    { "xml_unquoted_version", "a.dat", "<?xml version=1.0?>\n<amf>", FileFormat_UNKNOWN },
    { "xml_mixed_quotes", "a.dat", "<?xml version=\"1.0'?>\n<amf>", FileFormat_UNKNOWN },
    { "xml_unknown_declaration_attribute", "a.dat", "<?xml version=\"1.0\" colour=\"red\"?>\n<amf>",
      FileFormat_UNKNOWN },
    { "xml_declaration_without_version", "a.dat", "<?xml encoding=\"UTF-8\"?>\n<amf>", FileFormat_UNKNOWN },
    { "xml_text_before_root", "a.dat", THE_XML_DECL + "\nhello <amf>", FileFormat_UNKNOWN },
    { "blend_gzip", "a.blend", std::string("\x1F\x8B\x08\0\0\0\0\0", 8), FileFormat_BLEND },
    { "gzip_without_blend_extension", "a.dat", std::string("\x1F\x8B\x08\0\0\0\0\0", 8), FileFormat_UNKNOWN },
    { "obj_utf16le", "a.obj", utf16("v 0 0 0\nf 1 1 1\n", false), FileFormat_OBJ },
    { "off_utf16be", "renamed.dat", utf16("OFF\n3 1 0\n", true), FileFormat_OFF },
    { "binary_after_utf16_mark", "a.dat", std::string("\xFF\xFEOFF\0\x01\0", 8), FileFormat_UNKNOWN },
    { "rhino", "a.3dm", "3D Geometry File Format        4", FileFormat_RHINO },
    { "parasolid_crlf", "renamed.dat", parasolidBanner("\r\n") + "\r\n", FileFormat_XT },
    { "parasolid_lf", "renamed.dat", parasolidBanner("\n") + "\n", FileFormat_XT },
    { "parasolid_mixed_line_ends", "renamed.dat",
      "**ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz**************************\r\n"
      "**PARASOLID !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~0123456789**************************\n**PART1;",
      FileFormat_UNKNOWN },
    { "brep_draw", "renamed.dat", "DBRep_DrawableShape\n", FileFormat_BREP },
    { "brep_text", "renamed.dat", "Quorvane Topology V1, (c)\n", FileFormat_BREP },
    { "brep_binary", "renamed.dat", std::string("\nQuorvane Topology V3\0", 22), FileFormat_BinBREP },
    { "catia_v5", "renamed.dat", std::string("V5_CFV2\0", 8), FileFormat_CATIAV5 },
    { "iges_spaces", "renamed.dat", igesStart("S      1"), FileFormat_IGES },
    { "iges_zeros", "renamed.dat", igesStart("S0000001"), FileFormat_IGES },
    { "iges_sequence_2", "a.igs", igesStart("S      2"), FileFormat_UNKNOWN },
    { "iges_digit_after", "a.igs", igesStart("S     12"), FileFormat_UNKNOWN },
    { "gltf_text", "a.gltf", "{\"asset\":{}}", FileFormat_glTF },
    { "gltf_binary", "a.gltf", aBinary, FileFormat_UNKNOWN },
    { "obj_text", "a.obj", "v 0 0 0\n", FileFormat_OBJ },
    { "obj_binary", "a.obj", aBinary, FileFormat_UNKNOWN },
    { "dxf_text", "a.dxf", "0\nSECTION\n", FileFormat_DXF },
    // Binary drawings reach the DXF road, which refuses them with the reason.
    { "dxf_binary", "renamed.dat", std::string("AutoCAD Binary DXF\r\n\x1a\0\0SECTION\0", 31), FileFormat_DXF },
    { "dxf_binary_cut", "renamed.dat", std::string("AutoCAD Binary DXF\r\n\x1a", 21), FileFormat_UNKNOWN },
    { "sat_text", "a.sat", "700 0 1 0\n", FileFormat_ACIS },
    { "asat_text", "a.asat", "700 0 1 0\n", FileFormat_ACIS },
    { "sab", "a.sab", "ACIS BinaryFile", FileFormat_BinACIS },
    { "sab_asm", "a.sab", "ASM BinaryFile4", FileFormat_BinACIS },
    { "sab_asm_other", "a.sab", "ASM BinaryFile5", FileFormat_UNKNOWN },
    { "sab_wrong_sign", "a.sab", "ACIS", FileFormat_UNKNOWN },
    { "psl", "a.psl", "PSLF", FileFormat_PSL },
    { "pts_text", "a.pts", "3\n0 0 0\n", FileFormat_PTS },
    { "ptx_any", "a.ptx", aBinary, FileFormat_PTX },
    { "e57", "a.e57", "ASTM-E57", FileFormat_E57 },
    { "e57_wrong_sign", "a.e57", "ASTM", FileFormat_UNKNOWN },
    { "rek_any", "a.rek", aBinary, FileFormat_REK },
    { "3mf_any", "a.3mf", "PK\x03\x04", FileFormat_3MF },
    { "binary_unknown", "a.bin", aBinary, FileFormat_UNKNOWN },
  };

  IETest::TempDir aDir;
  for (const ContentCase& aCase : aCases)
  {
    const std::filesystem::path aPath = aDir.Path() / aCase.Name / aCase.FileName;
    IETest::WriteFile(aPath, aCase.Data);
    EXPECT_EQ(aCase.Format, Tools::FormatFromFileContent(aPath.string().c_str())) << aCase.Name;
  }
}

TEST(FileFormat, FromContentOfEmptyFiles)
{
  IETest::TempDir aDir;
  const struct
  {
    const char* FileName;
    FileFormat ByContent;
    FileFormat ByExtension;
  } aCases[] = {
    { "a.gltf", FileFormat_glTF, FileFormat_glTF },   { "a.obj", FileFormat_OBJ, FileFormat_OBJ },
    { "a.pts", FileFormat_PTS, FileFormat_PTS },      { "a.step", FileFormat_UNKNOWN, FileFormat_STEP },
    { "a.stl", FileFormat_STL, FileFormat_STL },      { "a.brep", FileFormat_UNKNOWN, FileFormat_BREP },
    { "a", FileFormat_UNKNOWN, FileFormat_UNKNOWN },
  };
  for (const auto& aCase : aCases)
  {
    IETest::WriteFile(aDir.Path() / aCase.FileName, "");
    EXPECT_EQ(aCase.ByContent, Tools::FormatFromFileContent(aDir(aCase.FileName))) << aCase.FileName;
    EXPECT_EQ(aCase.ByExtension, Tools::FormatFromFileExtension(aDir(aCase.FileName))) << aCase.FileName;
  }
}

TEST(FileFormat, FromContentOfAFolderAndOfAMissingPath)
{
  IETest::TempDir aDir;
  std::filesystem::create_directories(aDir.Path() / "models.step");
  IETest::MessageRecorder aMessages;

  // the folder is told apart before opening: fopen would succeed on it
  EXPECT_EQ(FileFormat_FOLDER, Tools::FormatFromFileContent(aDir()));
  EXPECT_EQ(FileFormat_FOLDER, Tools::FormatFromFileContent(aDir("models.step")));
  EXPECT_TRUE(aMessages.Texts().empty());

  EXPECT_EQ(FileFormat_UNKNOWN, Tools::FormatFromFileContent(aDir("missing.stl")));
  ASSERT_EQ(1u, aMessages.Texts().size());
  EXPECT_EQ("The file cannot be opened", aMessages.Texts()[0]);
  EXPECT_EQ(Message_Fail, aMessages.Gravities()[0]);
}

TEST(FileFormat, FromContentOfAPipeDoesNotWait)
{
  IETest::TempDir aDir;
  const std::string aPipe = (aDir.Path() / "model.stl").string();
  ASSERT_EQ(0, ::mkfifo(aPipe.c_str(), 0600));
  IETest::MessageRecorder aMessages;
  // no writer ever opens the pipe: opening it for reading would block
  EXPECT_EQ(FileFormat_UNKNOWN, Tools::FormatFromFileContent(aPipe.c_str()));
  EXPECT_EQ(1, aMessages.Count("The file cannot be opened", Message_Fail));
  EXPECT_EQ(FileFormat_UNKNOWN, Tools::FormatFromFileContent("/dev/zero"));
}

TEST(FileFormat, FromContentReadsOnlyTheFirstBlock)
{
  IETest::TempDir aDir;
  // a sign past the first 2048 bytes is not seen
  IETest::WriteFile(aDir.Path() / "late.dat", std::string(2048, ' ') + "FBXHeaderExtension: FBXHeaderVersion:");
  EXPECT_EQ(FileFormat_UNKNOWN, Tools::FormatFromFileContent(aDir("late.dat")));
  // a zero byte ends the search of a contained sign
  IETest::WriteFile(aDir.Path() / "zero.dat",
                    std::string("FBXHeaderExtension:\0FBXHeaderVersion:", 37));
  EXPECT_EQ(FileFormat_UNKNOWN, Tools::FormatFromFileContent(aDir("zero.dat")));
  IETest::WriteFile(aDir.Path() / "ifc.step", "ISO-10303-21;\nFILE_SCHEMA((" + std::string(2040, ' ') + "'IFC4'));");
  EXPECT_EQ(FileFormat_STEP, Tools::FormatFromFileContent(aDir("ifc.step")));
}

// Real files of other tools: detected by content in place, and again after
// renaming to an extension that tells nothing.
TEST(FileFormat, SharedFilesInPlaceAndRenamed)
{
  const std::filesystem::path aShared = ZELVORA_SAMPLES;
  ASSERT_TRUE(std::filesystem::is_directory(aShared)) << aShared;

  const struct
  {
    const char* Path;
    FileFormat InPlace;
    FileFormat Renamed;
  } aCases[] = {
    { "step/dm1-id-214.stp", FileFormat_STEP, FileFormat_STEP },
    { "ifc/Sample_entities.ifc", FileFormat_IFC, FileFormat_IFC },
    { "ply/cube_binary.ply", FileFormat_PLY, FileFormat_PLY },
    { "stl/Spider_ascii.stl", FileFormat_STL, FileFormat_STL },
    { "stl/Spider_binary.stl", FileFormat_STL, FileFormat_UNKNOWN },
    { "off/Cube.off", FileFormat_OFF, FileFormat_OFF },
    { "off/comments.off", FileFormat_OFF, FileFormat_OFF },
    { "gltf/Duck.glb", FileFormat_glb, FileFormat_glb },
    { "gltf/BoxTextured_embedded.gltf", FileFormat_glTF, FileFormat_UNKNOWN },
    { "jt/conrod.jt", FileFormat_JT, FileFormat_UNKNOWN },
    { "msh/t1_v41.msh", FileFormat_MSH, FileFormat_MSH },
    { "msh/complex_v10.msh", FileFormat_UNKNOWN, FileFormat_UNKNOWN },
    { "vrml/HelloWorld.wrl", FileFormat_WRL, FileFormat_WRL },
    { "fbx/box_bin7400.fbx", FileFormat_FBX, FileFormat_FBX },
    { "fbx/cubes_with_names_ascii7500.fbx", FileFormat_FBX, FileFormat_FBX },
    { "blend/BlenderDefault_276.blend", FileFormat_BLEND, FileFormat_BLEND },
    { "blend/BlenderDefault_250_Compressed.blend", FileFormat_BLEND, FileFormat_UNKNOWN },
    { "3ds/fels.3ds", FileFormat_3DS, FileFormat_UNKNOWN },
    { "ac3d/SphereWithLight.ac", FileFormat_AC3D, FileFormat_UNKNOWN },
    { "ase/anim.ASE", FileFormat_ASE, FileFormat_ASE },
    { "collada/cube_tristrips.dae", FileFormat_COLLADA, FileFormat_COLLADA },
    { "collada/duck/duck.dae", FileFormat_COLLADA, FileFormat_COLLADA },
    { "collada/teapot_instancenodes.DAE", FileFormat_COLLADA, FileFormat_COLLADA },
    { "x3d/ComputerKeyboard.x3d", FileFormat_X3D, FileFormat_X3D },
    { "x3d/HelloWorld.x3d", FileFormat_X3D, FileFormat_X3D },
    { "3dm/v5_my_brep.3dm", FileFormat_RHINO, FileFormat_UNKNOWN },
    { "parasolid/nut.x_t", FileFormat_XT, FileFormat_XT },
    { "iges/sample_ansys.igs", FileFormat_IGES, FileFormat_IGES },
    { "obj/spider/spider.obj", FileFormat_OBJ, FileFormat_UNKNOWN },
    { "dxf/ASCII_R12.dxf", FileFormat_DXF, FileFormat_UNKNOWN },
    { "acis/prism.sat", FileFormat_ACIS, FileFormat_UNKNOWN },
    { "pts/test.pts", FileFormat_PTS, FileFormat_UNKNOWN },
    { "3mf/box.3mf", FileFormat_3MF, FileFormat_UNKNOWN },
    { "amf/test1.amf", FileFormat_AMF, FileFormat_AMF },
    { "amf/test_with_mat.amf", FileFormat_AMF, FileFormat_AMF },
  };
  IETest::TempDir aDir;
  int anIndex = 0;
  for (const auto& aCase : aCases)
  {
    const std::filesystem::path aSource = aShared / aCase.Path;
    ASSERT_TRUE(std::filesystem::is_regular_file(aSource)) << aSource;
    EXPECT_EQ(aCase.InPlace, Tools::FormatFromFileContent(aSource.string().c_str())) << aCase.Path;
    const std::filesystem::path aRenamed = aDir.Path() / ("renamed" + std::to_string(++anIndex) + ".bin");
    IETest::WriteFile(aRenamed, IETest::ReadFile(aSource));
    EXPECT_EQ(aCase.Renamed, Tools::FormatFromFileContent(aRenamed.string().c_str())) << aCase.Path << " renamed";
  }
}

// Broken and cut signs (and what the fuzz target found) tell no format.
TEST(FileFormat, BrokenSignsOfTheCorpus)
{
  const std::filesystem::path aCorpus = std::filesystem::path(ZELVORA_TEST_DATA) / "corpus/detect";
  ASSERT_TRUE(std::filesystem::is_directory(aCorpus));
  IETest::TempDir aDir;
  int aNbFiles = 0;
  for (const auto& anEntry : std::filesystem::directory_iterator(aCorpus))
  {
    ++aNbFiles;
    const std::string aData = IETest::ReadFile(anEntry.path());
    EXPECT_EQ(FileFormat_UNKNOWN, Tools::FormatFromFileContent(anEntry.path().string().c_str())) << anEntry.path();
    for (const char* anExt : { "jt", "ac", "xbf", "json", "sab", "e57" })
    {
      const std::filesystem::path aCopy = aDir.Path() / (std::string("input.") + anExt);
      IETest::WriteFile(aCopy, aData);
      const FileFormat aFormat = Tools::FormatFromFileContent(aCopy.string().c_str());
      EXPECT_TRUE(aFormat == FileFormat_UNKNOWN || aFormat == Tools::FormatFromFileExtension(aCopy.string().c_str()))
          << anEntry.path() << " as " << anExt;
    }
  }
  EXPECT_GT(aNbFiles, 0);
}
