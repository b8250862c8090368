#include <STEPControl_SchemaTool.hxx>

#include <Interface_Static.hxx>

#include <sstream>

namespace
{
  struct SchemaRow
  {
    STEPControl_Schema Schema;
    const char* FileName;
  };
  // The names as written; reading compares the name before the object
  // identifier, case ignored.
  const SchemaRow THE_SCHEMAS[] = {
    { STEPControl_Schema_AP214CD, "AUTOMOTIVE_DESIGN_CC2 { 1 2 10303 214 -1 1 5 4 }" },
    { STEPControl_Schema_AP214DIS, "AUTOMOTIVE_DESIGN { 1 2 10303 214 0 1 1 1 }" },
    { STEPControl_Schema_AP203, "CONFIG_CONTROL_DESIGN" },
    { STEPControl_Schema_AP214IS, "AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }" },
    { STEPControl_Schema_AP242DIS, "AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF { 1 0 10303 442 1 1 4 }" },
  };

  TCollection_AsciiString baseName(const TCollection_AsciiString& theName)
  {
    TCollection_AsciiString aName = theName;
    const Standard_Integer aBrace = aName.Search("{");
    if (aBrace > 0)
      aName.Trunc(aBrace - 1);
    aName.LeftAdjust();
    aName.RightAdjust();
    aName.UpperCase();
    return aName;
  }
}

STEPControl_Schema STEPControl_SchemaTool::WriteSchema()
{
  const Standard_Integer aValue = Interface_Static::IsPresent("write.step.schema") ? Interface_Static::IVal("write.step.schema") : 0;
  return aValue >= 1 && aValue <= 5 ? static_cast<STEPControl_Schema>(aValue) : STEPControl_Schema_AP214CD;
}

TCollection_AsciiString STEPControl_SchemaTool::FileSchemaName(const STEPControl_Schema theSchema)
{
  for (const SchemaRow& aRow : THE_SCHEMAS)
    if (aRow.Schema == theSchema)
      return aRow.FileName;
  return THE_SCHEMAS[0].FileName;
}

STEPControl_Schema STEPControl_SchemaTool::FromFileSchemaName(const TCollection_AsciiString& theName)
{
  const TCollection_AsciiString aName = baseName(theName);
  if (aName == "CONFIG_CONTROL_DESIGN" || aName.Search("AP203") == 1)
    return STEPControl_Schema_AP203;
  if (aName.Search("AP242") == 1)
    return STEPControl_Schema_AP242DIS;
  if (aName == "AUTOMOTIVE_DESIGN_CC2")
    return STEPControl_Schema_AP214CD;
  // The fifth number of the object identifier is the stage of the schema:
  // 0 for the draft international standard.
  const Standard_Integer aBrace = theName.Search("{");
  if (aName == "AUTOMOTIVE_DESIGN" && aBrace > 0)
  {
    std::istringstream aNumbers(theName.SubString(aBrace + 1, theName.Length()).ToCString());
    long aNumber[5] = {};
    int aCount = 0;
    while (aCount < 5 && (aNumbers >> aNumber[aCount]))
      ++aCount;
    if (aCount == 5 && aNumber[4] == 0)
      return STEPControl_Schema_AP214DIS;
  }
  return STEPControl_Schema_AP214IS;
}

Standard_Boolean STEPControl_SchemaTool::HasStyles(const STEPControl_Schema theSchema)
{
  return theSchema != STEPControl_Schema_AP203;
}

Standard_Boolean STEPControl_SchemaTool::HasTessellation(const STEPControl_Schema theSchema)
{
  return theSchema == STEPControl_Schema_AP242DIS;
}
