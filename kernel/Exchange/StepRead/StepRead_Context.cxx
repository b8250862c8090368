#include <StepRead_Context.hxx>

#include <StepRead_Fields.pxx>
#include <XSUnits_Length.hxx>
#include <XSUnits_Precision.hxx>

#include <cstring>

namespace
{
  using namespace StepRead_Fields;

  // Conversion-based units are defined through other units; a chain longer
  // than this is taken as a loop of definitions.
  constexpr int THE_MAX_UNIT_CHAIN = 8;

  double siPrefix(const TCollection_AsciiString& thePrefix)
  {
    static const struct
    {
      const char* Name;
      double Factor;
    } THE_PREFIXES[] = {{"EXA", 1.e18},  {"PETA", 1.e15}, {"TERA", 1.e12}, {"GIGA", 1.e9},   {"MEGA", 1.e6},
                        {"KILO", 1.e3},  {"HECTO", 1.e2}, {"DECA", 1.e1},  {"DECI", 1.e-1},  {"CENTI", 1.e-2},
                        {"MILLI", 1.e-3}, {"MICRO", 1.e-6}, {"NANO", 1.e-9}, {"PICO", 1.e-12}, {"FEMTO", 1.e-15},
                        {"ATTO", 1.e-18}};
    for (const auto& aPrefix : THE_PREFIXES)
      if (thePrefix.IsEqual(aPrefix.Name))
        return aPrefix.Factor;
    return 1.0;
  }

  // The size of theUnit in millimetres (lengths) or radians (angles): an SI
  // unit with its prefix, or a conversion-based unit (inch, degree) as its
  // factor times the unit it is defined by. 0 when it cannot be told.
  double unitSize(quorvane::handle<StepData_Entity> theUnit)
  {
    double aFactor = 1.0;
    for (int aStep = 0; aStep < THE_MAX_UNIT_CHAIN && !theUnit.IsNull(); ++aStep)
    {
      if (const Part* anSI = theUnit->FindPart("SI_UNIT"))
      {
        // SI_UNIT(prefix, name); a simple SI_UNIT instance carries the
        // dimensions first.
        const size_t aFirst = anSI->Fields.size() >= 3 ? 2 : 1;
        const TCollection_AsciiString aName = Enum(Field(anSI, aFirst + 1));
        const double aPrefix = siPrefix(Enum(Field(anSI, aFirst)));
        if (aName.IsEqual("METRE"))
          return aFactor * aPrefix * 1000.0;
        if (aName.IsEqual("RADIAN"))
          return aFactor * aPrefix;
        return 0.0;
      }
      const Part* aConversion = theUnit->FindPart("CONVERSION_BASED_UNIT");
      if (aConversion == nullptr)
        return 0.0;
      // CONVERSION_BASED_UNIT(name, conversion_factor: measure_with_unit)
      const quorvane::handle<StepData_Entity> aMeasure = Ref(Field(aConversion, 2));
      if (aMeasure.IsNull())
        return 0.0;
      const Part* aWithUnit = aMeasure->FindPart("MEASURE_WITH_UNIT");
      if (aWithUnit == nullptr)
        aWithUnit = &aMeasure->PartValue(1);
      double aValue = 0.0;
      if (!Real(Field(aWithUnit, 1), aValue) || !(aValue > 0.0))
        return 0.0;
      aFactor *= aValue;
      theUnit = Ref(Field(aWithUnit, 2));
    }
    return 0.0;
  }
} // namespace

StepRead_Context::StepRead_Context(const quorvane::handle<StepData_StepModel>& theModel,
                                   const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                   const quorvane::handle<Message_ProgressIndicator>& theProgress)
: myModel(theModel),
  myProcess(theProcess),
  myProgress(theProgress),
  myPrecision(XSUnits_Precision::ReadPrecision(0.0)),
  myMaxTolerance(XSUnits_Precision::MaxTolerance(myPrecision))
{
}

void StepRead_Context::SetUnits(const quorvane::handle<StepData_Entity>& theContext)
{
  double aLengthMM = 1.0, anAngle = 1.0, anUncertainty = 0.0;
  bool aHasLength = false, aHasAngle = false;
  if (const Part* aUnits = FindPart(theContext, "GLOBAL_UNIT_ASSIGNED_CONTEXT"))
  {
    const StepData_Field* aList = Field(aUnits, 1);
    for (int i = 1; i <= NbItems(aList); ++i)
    {
      const quorvane::handle<StepData_Entity> aUnit = Ref(&aList->Item(i));
      if (aUnit.IsNull())
        continue;
      const bool isLength = aUnit->IsKind("LENGTH_UNIT");
      const bool isAngle = aUnit->IsKind("PLANE_ANGLE_UNIT");
      if (!isLength && !isAngle)
        continue;
      const double aSize = unitSize(aUnit);
      if (!(aSize > 0.0) || !std::isfinite(aSize))
      {
        AddWarning(theContext, isLength ? "Unknown length unit: millimetres taken"
                                        : "Unknown plane angle unit: radians taken");
        continue;
      }
      if (isLength)
      {
        aLengthMM = aSize;
        aHasLength = true;
      }
      else
      {
        anAngle = aSize;
        aHasAngle = true;
      }
    }
  }
  if (const Part* anUncertain = FindPart(theContext, "GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT"))
  {
    const StepData_Field* aList = Field(anUncertain, 1);
    for (int i = 1; i <= NbItems(aList); ++i)
    {
      const quorvane::handle<StepData_Entity> aMeasure = Ref(&aList->Item(i));
      const Part* aPart = FindPart(aMeasure, "UNCERTAINTY_MEASURE_WITH_UNIT");
      if (aPart == nullptr)
        continue;
      // The value is in its own unit, which may differ from the context's.
      double aValue = 0.0;
      const double aUnitMM = unitSize(Ref(Field(aPart, 2)));
      if (Real(Field(aPart, 1), aValue) && aValue > 0.0 && aUnitMM > 0.0
          && Ref(Field(aPart, 2))->IsKind("LENGTH_UNIT"))
      {
        anUncertainty = aValue * aUnitMM;
        break;
      }
    }
  }
  if (!aHasLength || !aHasAngle || anUncertainty <= 0.0)
    AddWarning(theContext, "Representation context without length unit, plane angle unit or uncertainty: "
                           "millimetres, radians and the default precision taken where missing");
  myLengthFactor = XSUnits_Length::ReadScale(aLengthMM);
  myAngleFactor = anAngle;
  // The uncertainty in millimetres, then in file units, then working units.
  myPrecision = XSUnits_Precision::ReadPrecision(anUncertainty / aLengthMM * myLengthFactor);
  myMaxTolerance = XSUnits_Precision::MaxTolerance(myPrecision);
}

const StepRead_Fields::Index& StepRead_Context::Index() const
{
  if (!myIndex)
    myIndex = std::make_shared<const StepRead_Fields::Index>(myModel);
  return *myIndex;
}

// A missing entity (an unset or unresolved reference) has no check of its
// own: the entity referring to it fails instead.
void StepRead_Context::AddFail(const quorvane::handle<Standard_Transient>& theEntity, const Standard_CString theMessage) const
{
  if (!myProcess.IsNull() && !theEntity.IsNull())
    myProcess->AddFail(theEntity, theMessage);
}

void StepRead_Context::AddWarning(const quorvane::handle<Standard_Transient>& theEntity, const Standard_CString theMessage) const
{
  if (!myProcess.IsNull() && !theEntity.IsNull())
    myProcess->AddWarning(theEntity, theMessage);
}

Standard_Boolean StepRead_Context::UserBreak() const
{
  return !myProgress.IsNull() && myProgress->UserBreak();
}
