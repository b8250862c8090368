#include <StepWrite_Context.hxx>

#include <Interface_EntityIndex.hxx>
#include <Interface_Static.hxx>
#include <STEPControl_SchemaTool.hxx>
#include <StepWrite_Fields.pxx>
#include <XSUnits_Length.hxx>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
  using namespace StepWrite_Fields;

  // The length units "write.step.unit" names, by unit code: an SI unit
  // (its prefix) or a unit converted from the millimetre.
  struct LengthUnit
  {
    int Code;
    const char* Prefix; //!< SI prefix, "" for the metre, null for a converted unit
    const char* Name;   //!< name of a converted unit
    double InMM;
  };
  const LengthUnit THE_UNITS[] = {
    { 1, nullptr, "INCH", 25.4 },     { 2, "MILLI", nullptr, 1.0 },       { 4, nullptr, "FOOT", 304.8 },
    { 5, nullptr, "MILE", 1609344.0 }, { 6, "", nullptr, 1000.0 },         { 7, "KILO", nullptr, 1.e6 },
    { 8, nullptr, "MIL", 0.0254 },     { 9, "MICRO", nullptr, 1.e-3 },     { 10, "CENTI", nullptr, 10.0 },
    { 11, nullptr, "MICROINCH", 2.54e-5 },
  };

  const LengthUnit& unitOf(const int theCode)
  {
    for (const LengthUnit& aUnit : THE_UNITS)
      if (aUnit.Code == theCode)
        return aUnit;
    return THE_UNITS[1];
  }

  StepData_Field siPrefix(const char* thePrefix)
  {
    return *thePrefix == '\0' ? Unset() : Enum(thePrefix);
  }
}

StepWrite_Context::StepWrite_Context(const quorvane::handle<StepData_StepModel>& theModel, const STEPControl_Schema theSchema,
                                     const quorvane::handle<Transfer_FinderProcess>& theProcess)
: myModel(theModel), mySchema(theSchema), myProcess(theProcess.get())
{
  // A unit code outside the table (the undefined "??") writes millimetres
  // at the working scale.
  // An undefined unit ("??") writes the working unit as it is, named as
  // what it is.
  int aCode = Interface_Static::IVal("write.step.unit");
  if (unitOf(aCode).Code != aCode)
    aCode = XSUnits_Length::UnitCode(XSUnits_Length::WorkingUnitInMM());
  myUnitCode = unitOf(aCode).Code;
  myLengthFactor = XSUnits_Length::WriteScale(myUnitCode);
  const double aWorking = XSUnits_Length::WorkingUnitInMM();
  const LengthUnit& aUnit = unitOf(myUnitCode);
  if (aWorking > 0.0 && std::abs(aWorking / aUnit.InMM - myLengthFactor) <= 1.e-12 * myLengthFactor)
  {
    myUnitSizes[0] = aWorking;
    myUnitSizes[1] = aUnit.InMM;
  }
  else
    myUnitSizes[0] = myLengthFactor;
  if (!myModel.IsNull())
  {
    const quorvane::handle<Interface_HArray1OfHAsciiString> aSchema = new Interface_HArray1OfHAsciiString(1, 1);
    aSchema->SetValue(1, new TCollection_HAsciiString(STEPControl_SchemaTool::FileSchemaName(mySchema)));
    myModel->ChangeHeaderData().Schema = aSchema;
  }
}

quorvane::handle<StepData_Entity> StepWrite_Context::NewEntity(const Standard_CString theType)
{
  StepData_Entity* anEntity = new StepData_Entity();
  // Held as the model's key type: a converted copy would be a second
  // holder, and the model looks up an entity it cannot tell is new.
  const quorvane::handle<Standard_Transient> aHeld = anEntity;
  anEntity->AddPart(theType);
  if (!myModel.IsNull())
    myModel->AddEntity(aHeld);
  return anEntity;
}

std::size_t StepWrite_Context::sharedSlot(const Standard_Transient* theObject) const
{
  const std::size_t aMask = myShared.size() - 1;
  const unsigned aShift = 64 - static_cast<unsigned>(__builtin_ctzll(myShared.size()));
  std::size_t i = Interface_EntityIndex::HomeSlot(reinterpret_cast<std::uintptr_t>(theObject) >> 4, aShift);
  while (myShared[i].Object != nullptr && myShared[i].Object != theObject)
    i = (i + 1) & aMask;
  return i;
}

quorvane::handle<StepData_Entity> StepWrite_Context::Shared(const Standard_Transient* theObject) const
{
  if (theObject == nullptr || myShared.empty())
    return nullptr;
  return myShared[sharedSlot(theObject)].Entity;
}

void StepWrite_Context::SetShared(const Standard_Transient* theObject, const quorvane::handle<StepData_Entity>& theEntity)
{
  if (theObject == nullptr)
    return;
  if (2 * (myNbShared + 1) > myShared.size())
  {
    std::vector<SharedSlot> anOld(std::max<std::size_t>(64, 2 * myShared.size()));
    anOld.swap(myShared);
    for (SharedSlot& aSlot : anOld)
      if (aSlot.Object != nullptr)
        myShared[sharedSlot(aSlot.Object)] = std::move(aSlot);
  }
  SharedSlot& aSlot = myShared[sharedSlot(theObject)];
  if (aSlot.Object == nullptr)
  {
    aSlot.Object = theObject;
    ++myNbShared;
    myHeld.emplace_back(theObject);
  }
  aSlot.Entity = theEntity;
}

quorvane::handle<StepData_Entity> StepWrite_Context::RepresentationContext(const Standard_Real theUncertainty)
{
  if (!myContext.IsNull())
    return myContext;
  const LengthUnit& aUnit = unitOf(myUnitCode);

  // Units are complex instances of NAMED_UNIT, the kind of unit and
  // SI_UNIT or CONVERSION_BASED_UNIT; the writer orders the parts.
  const auto siUnit = [this](const char* theKind, const char* thePrefix, const char* theName) {
    const quorvane::handle<StepData_Entity> anEntity = NewEntity(theKind);
    anEntity->AddPart("NAMED_UNIT").Fields.push_back(Derived());
    Fill(anEntity->AddPart("SI_UNIT"), { siPrefix(thePrefix), Enum(theName) });
    return anEntity;
  };
  quorvane::handle<StepData_Entity> aLength;
  if (aUnit.Prefix != nullptr)
    aLength = siUnit("LENGTH_UNIT", aUnit.Prefix, "METRE");
  else
  {
    const quorvane::handle<StepData_Entity> aMillimetre = siUnit("LENGTH_UNIT", "MILLI", "METRE");
    const quorvane::handle<StepData_Entity> aMeasure = NewEntity("LENGTH_MEASURE_WITH_UNIT");
    Fill(aMeasure->ChangePart(1), { Typed("LENGTH_MEASURE", Real(aUnit.InMM)), Ref(aMillimetre) });
    const quorvane::handle<StepData_Entity> anExponents = NewEntity("DIMENSIONAL_EXPONENTS");
    Fill(anExponents->ChangePart(1), { Real(1.0), Real(0.0), Real(0.0), Real(0.0), Real(0.0), Real(0.0), Real(0.0) });
    aLength = NewEntity("LENGTH_UNIT");
    aLength->AddPart("NAMED_UNIT").Fields.push_back(Ref(anExponents));
    Fill(aLength->AddPart("CONVERSION_BASED_UNIT"), { Text(aUnit.Name), Ref(aMeasure) });
  }
  const quorvane::handle<StepData_Entity> anAngle = siUnit("PLANE_ANGLE_UNIT", "", "RADIAN");
  const quorvane::handle<StepData_Entity> aSolidAngle = siUnit("SOLID_ANGLE_UNIT", "", "STERADIAN");

  const quorvane::handle<StepData_Entity> anUncertainty = NewEntity("UNCERTAINTY_MEASURE_WITH_UNIT");
  Fill(anUncertainty->ChangePart(1), { Typed("LENGTH_MEASURE", Real(ToFile(theUncertainty))), Ref(aLength),
                                       Text("distance_accuracy_value"), Text("confusion accuracy") });

  myContext = NewEntity("GEOMETRIC_REPRESENTATION_CONTEXT");
  myContext->ChangePart(1).Fields.push_back(Integer(3));
  myContext->AddPart("GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT").Fields.push_back(Refs({ anUncertainty }));
  myContext->AddPart("GLOBAL_UNIT_ASSIGNED_CONTEXT").Fields.push_back(Refs({ aLength, anAngle, aSolidAngle }));
  Fill(myContext->AddPart("REPRESENTATION_CONTEXT"), { Text("Context #1"), Text("3D Context with UNIT and UNCERTAINTY") });
  return myContext;
}

const std::vector<quorvane::handle<StepData_Entity>>* StepWrite_Context::Facets(const Standard_Transient* theFace) const
{
  const auto aFound = myFacets.find(theFace);
  return aFound == myFacets.end() ? nullptr : &aFound->second.second;
}

void StepWrite_Context::SetFacets(const quorvane::handle<Standard_Transient>& theFace,
                                  std::vector<quorvane::handle<StepData_Entity>>&& theFacets)
{
  if (theFace.IsNull() || theFacets.empty())
    return;
  myFacets[theFace.get()] = { theFace, std::move(theFacets) };
}
