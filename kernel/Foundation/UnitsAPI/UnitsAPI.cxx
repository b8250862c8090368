#include <UnitsAPI.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_NoSuchObject.hxx>

#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace
{
  // Exponents of the base dimensions, in this order.
  enum BaseDimension : int { Mass, Length, Time, Current, Temperature, Amount, Luminous, PlaneAngle, SolidAngle, NbBases };
  typedef std::array<int, NbBases> Dimension;

  const double THE_PI = 3.14159265358979323846;

  Dimension dim(const int theM, const int theL, const int theT, const int thePA = 0)
  {
    Dimension aDim = {};
    aDim[Mass] = theM;
    aDim[Length] = theL;
    aDim[Time] = theT;
    aDim[PlaneAngle] = thePA;
    return aDim;
  }

  Dimension baseDim(const BaseDimension theBase)
  {
    Dimension aDim = {};
    aDim[theBase] = 1;
    return aDim;
  }

  struct Unit
  {
    double Factor; // SI value of one unit
    Dimension Dim;
  };

  struct UnitRow
  {
    const char* Symbol;
    double Factor;
    Dimension Dim;
  };

  const std::vector<UnitRow>& unitTable()
  {
    static const std::vector<UnitRow> THE_TABLE = {
      // length
      { "m", 1.0, dim(0, 1, 0) }, { "mm", 1e-3, dim(0, 1, 0) }, { "cm", 1e-2, dim(0, 1, 0) },
      { "dm", 1e-1, dim(0, 1, 0) }, { "km", 1e3, dim(0, 1, 0) }, { "um", 1e-6, dim(0, 1, 0) },
      { "nm", 1e-9, dim(0, 1, 0) }, { "in", 0.0254, dim(0, 1, 0) }, { "inch", 0.0254, dim(0, 1, 0) },
      { "ft", 0.3048, dim(0, 1, 0) }, { "yd", 0.9144, dim(0, 1, 0) }, { "mi", 1609.344, dim(0, 1, 0) },
      { "mil", 2.54e-5, dim(0, 1, 0) }, { "uin", 2.54e-8, dim(0, 1, 0) },
      // volume
      { "l", 1e-3, dim(0, 3, 0) }, { "L", 1e-3, dim(0, 3, 0) }, { "ml", 1e-6, dim(0, 3, 0) },
      // mass
      { "kg", 1.0, dim(1, 0, 0) }, { "g", 1e-3, dim(1, 0, 0) }, { "mg", 1e-6, dim(1, 0, 0) },
      { "t", 1e3, dim(1, 0, 0) }, { "lb", 0.45359237, dim(1, 0, 0) }, { "oz", 0.028349523125, dim(1, 0, 0) },
      // time
      { "s", 1.0, dim(0, 0, 1) }, { "ms", 1e-3, dim(0, 0, 1) }, { "min", 60.0, dim(0, 0, 1) },
      { "h", 3600.0, dim(0, 0, 1) }, { "day", 86400.0, dim(0, 0, 1) },
      // angles
      { "rad", 1.0, dim(0, 0, 0, 1) }, { "mrad", 1e-3, dim(0, 0, 0, 1) }, { "deg", THE_PI / 180.0, dim(0, 0, 0, 1) },
      { "grad", THE_PI / 200.0, dim(0, 0, 0, 1) }, { "sr", 1.0, baseDim(SolidAngle) },
      // force, pressure, energy, power, frequency
      { "N", 1.0, dim(1, 1, -2) }, { "kN", 1e3, dim(1, 1, -2) }, { "daN", 10.0, dim(1, 1, -2) },
      { "lbf", 4.4482216152605, dim(1, 1, -2) }, { "Pa", 1.0, dim(1, -1, -2) }, { "kPa", 1e3, dim(1, -1, -2) },
      { "MPa", 1e6, dim(1, -1, -2) }, { "GPa", 1e9, dim(1, -1, -2) }, { "bar", 1e5, dim(1, -1, -2) },
      { "psi", 6894.757293168361, dim(1, -1, -2) }, { "J", 1.0, dim(1, 2, -2) }, { "kJ", 1e3, dim(1, 2, -2) },
      { "Wh", 3600.0, dim(1, 2, -2) }, { "kWh", 3.6e6, dim(1, 2, -2) }, { "cal", 4.184, dim(1, 2, -2) },
      { "W", 1.0, dim(1, 2, -3) }, { "kW", 1e3, dim(1, 2, -3) }, { "Hz", 1.0, dim(0, 0, -1) },
      { "rpm", 2.0 * THE_PI / 60.0, dim(0, 0, -1, 1) },
      // the other SI bases
      { "K", 1.0, baseDim(Temperature) }, { "A", 1.0, baseDim(Current) }, { "mA", 1e-3, baseDim(Current) },
      { "mol", 1.0, baseDim(Amount) }, { "cd", 1.0, baseDim(Luminous) },
      // dimensionless
      { "%", 0.01, dim(0, 0, 0) }, { "ppm", 1e-6, dim(0, 0, 0) },
    };
    return THE_TABLE;
  }

  struct QuantityRow
  {
    const char* Name;
    Dimension Dim;
  };

  const std::vector<QuantityRow>& quantityTable()
  {
    static const std::vector<QuantityRow> THE_TABLE = {
      { "LENGTH", dim(0, 1, 0) },
      { "AREA", dim(0, 2, 0) },
      { "VOLUME", dim(0, 3, 0) },
      { "MASS", dim(1, 0, 0) },
      { "TIME", dim(0, 0, 1) },
      { "PLANE ANGLE", dim(0, 0, 0, 1) },
      { "SOLID ANGLE", baseDim(SolidAngle) },
      { "VELOCITY", dim(0, 1, -1) },
      { "ACCELERATION", dim(0, 1, -2) },
      { "ANGULAR VELOCITY", dim(0, 0, -1, 1) },
      { "FORCE", dim(1, 1, -2) },
      { "PRESSURE", dim(1, -1, -2) },
      { "STRESS", dim(1, -1, -2) },
      { "ENERGY", dim(1, 2, -2) },
      { "MOMENT OF A FORCE", dim(1, 2, -2) },
      { "POWER", dim(1, 2, -3) },
      { "DENSITY", dim(1, -3, 0) },
      { "MOMENT OF INERTIA", dim(1, 2, 0) },
      { "FREQUENCY", dim(0, 0, -1) },
      { "MASS FLOW", dim(1, 0, -1) },
      { "THERMODYNAMIC TEMPERATURE", baseDim(Temperature) },
      { "ELECTRIC CURRENT", baseDim(Current) },
      { "AMOUNT OF SUBSTANCE", baseDim(Amount) },
      { "LUMINOUS INTENSITY", baseDim(Luminous) },
    };
    return THE_TABLE;
  }

  // The unit of every base dimension in a local system.
  struct SystemRow
  {
    double Factor[NbBases];
    const char* Symbol[NbBases];
  };

  const SystemRow THE_SI = { { 1, 1, 1, 1, 1, 1, 1, 1, 1 }, { "kg", "m", "s", "A", "K", "mol", "cd", "rad", "sr" } };
  const SystemRow THE_MDTV = { { 1, 1e-3, 1, 1, 1, 1, 1, THE_PI / 180.0, 1 },
                               { "kg", "mm", "s", "A", "K", "mol", "cd", "deg", "sr" } };

  // Process-wide state. Texts handed out stay valid for the whole run: they
  // are interned, and the pool only grows with distinct units set.
  struct State
  {
    std::mutex Mutex;
    UnitsAPI_SystemUnits System = UnitsAPI_DEFAULT;
    std::map<std::string, std::string> CurrentUnits;
    std::set<std::string> Texts;

    const char* intern(const std::string& theText) { return Texts.insert(theText).first->c_str(); }
    const SystemRow& system() const { return System == UnitsAPI_MDTV ? THE_MDTV : THE_SI; }
  };

  State& state()
  {
    static State THE_STATE;
    return THE_STATE;
  }

  std::string quoted(const char* theText)
  {
    return std::string("\"") + (theText != nullptr ? theText : "") + "\"";
  }

  // Recursive-descent parser of unit expressions:
  //   expr := term (('*' | '.' | '/') term)*
  //   term := atom [('**' | '^') integer]
  //   atom := symbol [integer] | '(' expr ')'
  class UnitParser
  {
  public:
    explicit UnitParser(const char* theText) : myText(theText), myPos(theText) {}

    bool Parse(Unit& theUnit)
    {
      if (myText == nullptr)
        return false;
      myDepth = 0;
      if (!expr(theUnit))
        return false;
      skipBlanks();
      return *myPos == '\0';
    }

  private:
    void skipBlanks()
    {
      while (*myPos == ' ' || *myPos == '\t')
        ++myPos;
    }

    bool integer(int& theValue)
    {
      skipBlanks();
      bool isNegative = false;
      if (*myPos == '-' || *myPos == '+')
      {
        isNegative = *myPos == '-';
        ++myPos;
      }
      if (!std::isdigit(static_cast<unsigned char>(*myPos)))
        return false;
      int aValue = 0;
      while (std::isdigit(static_cast<unsigned char>(*myPos)))
      {
        aValue = aValue * 10 + (*myPos++ - '0');
        if (aValue > 99) // no physical unit needs more; keeps pow() sane
          return false;
      }
      theValue = isNegative ? -aValue : aValue;
      return true;
    }

    static void power(Unit& theUnit, const int theExp)
    {
      theUnit.Factor = std::pow(theUnit.Factor, theExp);
      for (int& aComp : theUnit.Dim)
        aComp *= theExp;
    }

    bool atom(Unit& theUnit)
    {
      skipBlanks();
      if (*myPos == '(')
      {
        ++myPos;
        if (++myDepth > 16 || !expr(theUnit))
          return false;
        --myDepth;
        skipBlanks();
        if (*myPos != ')')
          return false;
        ++myPos;
        return true;
      }
      const char* aStart = myPos;
      while (std::isalpha(static_cast<unsigned char>(*myPos)) || *myPos == '%')
        ++myPos;
      if (myPos == aStart)
      {
        // "1" stands for a dimensionless unit, as in "1/s".
        if (*myPos == '1' && !std::isdigit(static_cast<unsigned char>(myPos[1])))
        {
          ++myPos;
          theUnit = Unit{ 1.0, Dimension{} };
          return true;
        }
        return false;
      }
      const std::string aSymbol(aStart, myPos);
      bool isFound = false;
      for (const UnitRow& aRow : unitTable())
      {
        if (aSymbol == aRow.Symbol)
        {
          theUnit = Unit{ aRow.Factor, aRow.Dim };
          isFound = true;
          break;
        }
      }
      if (!isFound)
        return false;
      // A power written right after the symbol: "mm2", "m-1".
      if (std::isdigit(static_cast<unsigned char>(*myPos)) || (*myPos == '-' && std::isdigit(static_cast<unsigned char>(myPos[1]))))
      {
        int anExp = 0;
        if (!integer(anExp))
          return false;
        power(theUnit, anExp);
      }
      return true;
    }

    bool term(Unit& theUnit)
    {
      if (!atom(theUnit))
        return false;
      skipBlanks();
      if (*myPos == '^' || (myPos[0] == '*' && myPos[1] == '*'))
      {
        myPos += (*myPos == '^') ? 1 : 2;
        int anExp = 0;
        if (!integer(anExp))
          return false;
        power(theUnit, anExp);
      }
      return true;
    }

    bool expr(Unit& theUnit)
    {
      if (!term(theUnit))
        return false;
      for (;;)
      {
        skipBlanks();
        const char anOp = *myPos;
        if (anOp != '*' && anOp != '.' && anOp != '/')
          return true;
        ++myPos;
        Unit aNext;
        if (!term(aNext))
          return false;
        const int aSign = anOp == '/' ? -1 : 1;
        theUnit.Factor = aSign > 0 ? theUnit.Factor * aNext.Factor : theUnit.Factor / aNext.Factor;
        for (int i = 0; i < NbBases; ++i)
          theUnit.Dim[i] += aSign * aNext.Dim[i];
      }
    }

    const char* myText;
    const char* myPos;
    int myDepth = 0;
  };

  Unit parseUnit(const char* theUnit)
  {
    Unit aUnit{ 1.0, Dimension{} };
    UnitParser aParser(theUnit);
    if (!aParser.Parse(aUnit))
      throw Standard_NoSuchObject("UnitsAPI: unknown unit " + quoted(theUnit));
    return aUnit;
  }

  bool findQuantity(const char* theQuantity, Dimension& theDim)
  {
    if (theQuantity == nullptr)
      return false;
    for (const QuantityRow& aRow : quantityTable())
    {
      const char* aName = aRow.Name;
      const char* aText = theQuantity;
      for (; *aName != '\0' && *aText != '\0'; ++aName, ++aText)
      {
        if (std::toupper(static_cast<unsigned char>(*aText)) != *aName)
          break;
      }
      if (*aName == '\0' && *aText == '\0')
      {
        theDim = aRow.Dim;
        return true;
      }
    }
    return false;
  }

  Dimension quantityDim(const char* theQuantity)
  {
    Dimension aDim;
    if (!findQuantity(theQuantity, aDim))
      throw Standard_NoSuchObject("UnitsAPI: unknown quantity " + quoted(theQuantity));
    return aDim;
  }

  std::string upper(const char* theText)
  {
    std::string aText(theText);
    for (char& aChar : aText)
      aChar = char(std::toupper(static_cast<unsigned char>(aChar)));
    return aText;
  }

  // SI value of one local-system unit of the dimension.
  double lsFactor(const SystemRow& theSystem, const Dimension& theDim)
  {
    double aFactor = 1.0;
    for (int i = 0; i < NbBases; ++i)
      aFactor *= std::pow(theSystem.Factor[i], theDim[i]);
    return aFactor;
  }

  std::string lsUnitText(const SystemRow& theSystem, const Dimension& theDim)
  {
    std::string aText;
    for (int i = 0; i < NbBases; ++i)
    {
      if (theDim[i] == 0)
        continue;
      if (!aText.empty())
        aText += '*';
      aText += theSystem.Symbol[i];
      if (theDim[i] != 1)
        aText += "**" + std::to_string(theDim[i]);
    }
    return aText.empty() ? "1" : aText;
  }

  double lsFactorOf(const Dimension& theDim)
  {
    State& aState = state();
    std::lock_guard<std::mutex> aLock(aState.Mutex);
    return lsFactor(aState.system(), theDim);
  }
}

void UnitsAPI::SetLocalSystem(const UnitsAPI_SystemUnits theSystemUnit)
{
  State& aState = state();
  std::lock_guard<std::mutex> aLock(aState.Mutex);
  aState.System = theSystemUnit;
}

UnitsAPI_SystemUnits UnitsAPI::LocalSystem()
{
  State& aState = state();
  std::lock_guard<std::mutex> aLock(aState.Mutex);
  return aState.System;
}

void UnitsAPI::SetCurrentUnit(const Standard_CString theQuantity, const Standard_CString theUnit)
{
  const Dimension aDim = quantityDim(theQuantity);
  const Unit aUnit = parseUnit(theUnit);
  if (aUnit.Dim != aDim)
    throw Standard_DimensionMismatch("UnitsAPI: unit " + quoted(theUnit) + " is not a unit of " + quoted(theQuantity));
  State& aState = state();
  std::lock_guard<std::mutex> aLock(aState.Mutex);
  aState.CurrentUnits[upper(theQuantity)] = theUnit;
}

Standard_CString UnitsAPI::CurrentUnit(const Standard_CString theQuantity)
{
  const Dimension aDim = quantityDim(theQuantity);
  State& aState = state();
  std::lock_guard<std::mutex> aLock(aState.Mutex);
  const auto aFound = aState.CurrentUnits.find(upper(theQuantity));
  if (aFound != aState.CurrentUnits.end())
    return aState.intern(aFound->second);
  return aState.intern(lsUnitText(aState.system(), aDim));
}

Standard_Boolean UnitsAPI::Check(const Standard_CString theQuantity, const Standard_CString theUnit)
{
  Dimension aDim;
  Unit aUnit{ 1.0, Dimension{} };
  UnitParser aParser(theUnit);
  return findQuantity(theQuantity, aDim) && aParser.Parse(aUnit) && aUnit.Dim == aDim;
}

Standard_Real UnitsAPI::CurrentToLS(const Standard_Real theData, const Standard_CString theQuantity)
{
  return AnyToLS(theData, CurrentUnit(theQuantity));
}

Standard_Real UnitsAPI::CurrentToSI(const Standard_Real theData, const Standard_CString theQuantity)
{
  return AnyToSI(theData, CurrentUnit(theQuantity));
}

Standard_Real UnitsAPI::CurrentFromLS(const Standard_Real theData, const Standard_CString theQuantity)
{
  return AnyFromLS(theData, CurrentUnit(theQuantity));
}

Standard_Real UnitsAPI::CurrentFromSI(const Standard_Real theData, const Standard_CString theQuantity)
{
  return AnyFromSI(theData, CurrentUnit(theQuantity));
}

Standard_Real UnitsAPI::AnyToLS(const Standard_Real theData, const Standard_CString theUnit)
{
  const Unit aUnit = parseUnit(theUnit);
  return theData * aUnit.Factor / lsFactorOf(aUnit.Dim);
}

Standard_Real UnitsAPI::AnyToSI(const Standard_Real theData, const Standard_CString theUnit)
{
  return theData * parseUnit(theUnit).Factor;
}

Standard_Real UnitsAPI::AnyFromLS(const Standard_Real theData, const Standard_CString theUnit)
{
  const Unit aUnit = parseUnit(theUnit);
  return theData * lsFactorOf(aUnit.Dim) / aUnit.Factor;
}

Standard_Real UnitsAPI::AnyFromSI(const Standard_Real theData, const Standard_CString theUnit)
{
  return theData / parseUnit(theUnit).Factor;
}

Standard_Real UnitsAPI::AnyToAny(const Standard_Real theData, const Standard_CString theUnit1,
                                 const Standard_CString theUnit2)
{
  const Unit aFrom = parseUnit(theUnit1);
  const Unit aTo = parseUnit(theUnit2);
  if (aFrom.Dim != aTo.Dim)
    throw Standard_DimensionMismatch("UnitsAPI: units " + quoted(theUnit1) + " and " + quoted(theUnit2)
                                     + " measure different quantities");
  return theData * aFrom.Factor / aTo.Factor;
}

Standard_Real UnitsAPI::LSToSI(const Standard_Real theData, const Standard_CString theQuantity)
{
  return theData * lsFactorOf(quantityDim(theQuantity));
}

Standard_Real UnitsAPI::SIToLS(const Standard_Real theData, const Standard_CString theQuantity)
{
  return theData / lsFactorOf(quantityDim(theQuantity));
}
