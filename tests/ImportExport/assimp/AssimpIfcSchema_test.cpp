#include <assimp/AssimpReader.h>

#include "../ImportExportTestTools.h"

#include <gtest/gtest.h>

TEST(AssimpIfcSchema, HeaderTable)
{
  const struct
  {
    const char* Name;
    std::string Header;
    AssimpReader::IfcSchemaStatus Status;
    const char* Schema;
  } THE_ROWS[] = {
    { "IFC2X3", "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('ViewDefinition'),'2;1');\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;",
      AssimpReader::IfcSchema_Supported, "IFC2X3" },
    { "lower case and blanks", "ISO-10303-21;HEADER;file_schema ( ( 'ifc2x3' ) ) ;ENDSEC;",
      AssimpReader::IfcSchema_Supported, "ifc2x3" },
    { "IFC4", "ISO-10303-21;HEADER;FILE_SCHEMA(('IFC4'));ENDSEC;", AssimpReader::IfcSchema_Unsupported, "IFC4" },
    { "IFC4X3_RC2", "ISO-10303-21;HEADER;FILE_SCHEMA(('IFC4X3_RC2'));ENDSEC;", AssimpReader::IfcSchema_Unsupported,
      "IFC4X3_RC2" },
    { "first of two names", "ISO-10303-21;HEADER;FILE_SCHEMA(('IFC4','IFC2X3'));ENDSEC;",
      AssimpReader::IfcSchema_Unsupported, "IFC4" },
    { "keyword inside a comment", "ISO-10303-21;HEADER;/* FILE_SCHEMA(('IFC2X3')) */FILE_SCHEMA(('IFC4'));ENDSEC;",
      AssimpReader::IfcSchema_Unsupported, "IFC4" },
    { "keyword inside a string",
      "ISO-10303-21;HEADER;FILE_NAME('FILE_SCHEMA((''IFC2X3''))','x');FILE_SCHEMA(('IFC4X3'));ENDSEC;",
      AssimpReader::IfcSchema_Unsupported, "IFC4X3" },
    { "no FILE_SCHEMA before ENDSEC", "ISO-10303-21;HEADER;ENDSEC;DATA;FILE_SCHEMA(('IFC2X3'));",
      AssimpReader::IfcSchema_Missing, "" },
    { "empty", "", AssimpReader::IfcSchema_Missing, "" },
    { "truncated after keyword", "ISO-10303-21;HEADER;FILE_SCHEMA((", AssimpReader::IfcSchema_Missing, "" },
    { "unterminated name", "ISO-10303-21;HEADER;FILE_SCHEMA(('IFC2X3", AssimpReader::IfcSchema_Missing, "" },
    { "one parenthesis", "ISO-10303-21;HEADER;FILE_SCHEMA('IFC2X3');ENDSEC;", AssimpReader::IfcSchema_Missing, "" },
    { "empty name", "ISO-10303-21;HEADER;FILE_SCHEMA((''));ENDSEC;", AssimpReader::IfcSchema_Missing, "" },
    { "unterminated comment", "ISO-10303-21;HEADER;/* FILE_SCHEMA(('IFC2X3'));", AssimpReader::IfcSchema_Missing,
      "" },
    { "unterminated string", "ISO-10303-21;HEADER;FILE_NAME('abc", AssimpReader::IfcSchema_Missing, "" },
    { "binary name", std::string("ISO-10303-21;HEADER;FILE_SCHEMA(('IFC\x01\x02'));"),
      AssimpReader::IfcSchema_Missing, "" },
    { "overlong name", "ISO-10303-21;HEADER;FILE_SCHEMA(('IFC2X3" + std::string(300, 'A') + "'));ENDSEC;",
      AssimpReader::IfcSchema_Missing, "" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    TCollection_AsciiString aSchema("stale");
    EXPECT_EQ(aRow.Status, AssimpReader::ParseIfcFileSchema(aRow.Header, aSchema)) << aRow.Name;
    EXPECT_STREQ(aRow.Schema, aSchema.ToCString()) << aRow.Name;
  }
}

TEST(AssimpIfcSchema, FileScanIsBounded)
{
  IETest::TempDir aDir;
  // The schema line sits beyond the scanned start of the file.
  IETest::WriteFile(aDir.Path() / "late.ifc",
                    "ISO-10303-21;\nHEADER;\n/*" + std::string(70 * 1024, ' ') + "*/\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\n");
  IETest::WriteFile(aDir.Path() / "ok.ifc", "ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\n");
  TCollection_AsciiString aSchema;
  EXPECT_EQ(AssimpReader::IfcSchema_Missing, AssimpReader::ReadIfcFileSchema(aDir("late.ifc"), aSchema));
  EXPECT_EQ(AssimpReader::IfcSchema_Supported, AssimpReader::ReadIfcFileSchema(aDir("ok.ifc"), aSchema));
  EXPECT_EQ(AssimpReader::IfcSchema_Missing, AssimpReader::ReadIfcFileSchema(aDir("absent.ifc"), aSchema));
}
