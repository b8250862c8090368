#include <Interface_Static.hxx>

#include <NCollection_IndexedDataMap.hxx>

#include <mutex>

namespace
{
  typedef NCollection_IndexedDataMap<TCollection_AsciiString, quorvane::handle<Interface_Static>> StaticMap;

  struct Registry
  {
    std::mutex Mutex;
    StaticMap Statics;
  };

  // The table itself, without the kernel's parameters.
  Registry& registry()
  {
    static Registry THE_REGISTRY;
    return THE_REGISTRY;
  }

  quorvane::handle<Interface_Static> find(Registry& theRegistry, const char* theName)
  {
    if (theName == nullptr)
      return quorvane::handle<Interface_Static>();
    std::lock_guard<std::mutex> aLock(theRegistry.Mutex);
    const quorvane::handle<Interface_Static>* aFound = theRegistry.Statics.Seek(TCollection_AsciiString(theName));
    return aFound != nullptr ? *aFound : quorvane::handle<Interface_Static>();
  }

  // Adds a new parameter unless the name is taken.
  bool add(Registry& theRegistry, const quorvane::handle<Interface_Static>& theStatic)
  {
    std::lock_guard<std::mutex> aLock(theRegistry.Mutex);
    if (theRegistry.Statics.Contains(theStatic->Name()))
      return false;
    theRegistry.Statics.Add(theStatic->Name(), theStatic);
    return true;
  }

  bool declare(Registry& theRegistry, const char* theFamily, const char* theName, const Interface_ParamType theType,
               const char* theInit)
  {
    if (theName == nullptr || theName[0] == '\0' || !find(theRegistry, theName).IsNull())
      return false;
    const bool isEnum = theType == Interface_ParamEnum;
    const quorvane::handle<Interface_Static> aStatic = new Interface_Static(theFamily, theName, theType, isEnum ? theInit : "");
    if (!isEnum && theInit != nullptr && theInit[0] != '\0' && !aStatic->SetCStringValue(theInit))
      return false;
    aStatic->SetUpdatedStatus(false);
    return add(theRegistry, aStatic);
  }

  bool declareLetter(Registry& theRegistry, const char* theFamily, const char* theName, const char theType,
                     const char* theInit)
  {
    switch (theType)
    {
      case 'i': return declare(theRegistry, theFamily, theName, Interface_ParamInteger, theInit);
      case 'r': return declare(theRegistry, theFamily, theName, Interface_ParamReal, theInit);
      case 't': return declare(theRegistry, theFamily, theName, Interface_ParamText, theInit);
      case 'e': return declare(theRegistry, theFamily, theName, Interface_ParamEnum, theInit);
      case '=':
      {
        if (theName == nullptr || theName[0] == '\0' || !find(theRegistry, theName).IsNull())
          return false;
        const quorvane::handle<Interface_Static> anOther = find(theRegistry, theInit);
        if (anOther.IsNull())
          return false;
        return add(theRegistry, new Interface_Static(theFamily, theName, anOther));
      }
      case '&':
      {
        const quorvane::handle<Interface_Static> aStatic = find(theRegistry, theName);
        return !aStatic.IsNull() && aStatic->AddDef(theInit);
      }
      default:
        return false;
    }
  }

  // The kernel's own parameters.
  void defineStandards(Registry& theRegistry)
  {
    struct Line
    {
      const char* Name;
      char Type;
      const char* Text;
    };
    const Line aLines[] = {
      // Working length unit of the kernel; numbered like the unit codes of
      // exchange files, "??" being the unit named by text (undefined here).
      { "xstep.quorvane.unit", 'e', "" },
      { "xstep.quorvane.unit", '&', "enum 1" },
      { "xstep.quorvane.unit", '&', "eval INCH" },
      { "xstep.quorvane.unit", '&', "eval MM" },
      { "xstep.quorvane.unit", '&', "eval ??" },
      { "xstep.quorvane.unit", '&', "eval FT" },
      { "xstep.quorvane.unit", '&', "eval MI" },
      { "xstep.quorvane.unit", '&', "eval M" },
      { "xstep.quorvane.unit", '&', "eval KM" },
      { "xstep.quorvane.unit", '&', "eval MIL" },
      { "xstep.quorvane.unit", '&', "eval UM" },
      { "xstep.quorvane.unit", '&', "eval CM" },
      { "xstep.quorvane.unit", '&', "eval UIN" },
      { "xstep.quorvane.unit", '&', "init MM" },
      // Precision of reading: the file's own, or the user's value.
      { "read.precision.mode", 'e', "" },
      { "read.precision.mode", '&', "ematch 0" },
      { "read.precision.mode", '&', "eval File" },
      { "read.precision.mode", '&', "eval User" },
      { "read.precision.mode", '&', "init File" },
      { "read.precision.val", 'r', "0.0001" },
      { "read.precision.val", '&', "rmin 0" },
      // Largest tolerance a reader may leave on a shape.
      { "read.maxprecision.mode", 'e', "" },
      { "read.maxprecision.mode", '&', "ematch 0" },
      { "read.maxprecision.mode", '&', "eval Preferred" },
      { "read.maxprecision.mode", '&', "eval Forced" },
      { "read.maxprecision.mode", '&', "init Preferred" },
      { "read.maxprecision.val", 'r', "1" },
      { "read.maxprecision.val", '&', "rmin 0" },
      // Precision written to files.
      { "write.precision.mode", 'e', "" },
      { "write.precision.mode", '&', "ematch -1" },
      { "write.precision.mode", '&', "eval Least" },
      { "write.precision.mode", '&', "eval Average" },
      { "write.precision.mode", '&', "eval Greatest" },
      { "write.precision.mode", '&', "eval Session" },
      { "write.precision.mode", '&', "init Average" },
      { "write.precision.val", 'r', "0.0001" },
      { "write.precision.val", '&', "rmin 0" },
      // Whether writers put the parameter curves of faces into files.
      { "write.surfacecurve.mode", 'e', "" },
      { "write.surfacecurve.mode", '&', "ematch 0" },
      { "write.surfacecurve.mode", '&', "eval Off" },
      { "write.surfacecurve.mode", '&', "eval On" },
      { "write.surfacecurve.mode", '&', "init On" },
    };
    for (const Line& aLine : aLines)
      declareLetter(theRegistry, "XSTEP", aLine.Name, aLine.Type, aLine.Text);

    // Which edge curves readers prefer: 0 default, +-2 the 2D curves, +-3
    // the 3D ones (negative: forced); the numbers in between have no value.
    const quorvane::handle<Interface_Static> aCurves = new Interface_Static("XSTEP", "read.surfacecurve.mode", Interface_ParamEnum);
    aCurves->AddDef("ematch -3");
    aCurves->AddEnumValue("3DUse_Forced", -3);
    aCurves->AddEnumValue("2DUse_Forced", -2);
    aCurves->AddEnumValue("Default", 0);
    aCurves->AddEnumValue("2DUse_Preferred", 2);
    aCurves->AddEnumValue("3DUse_Preferred", 3);
    aCurves->SetIntegerValue(0);
    aCurves->SetUpdatedStatus(false);
    add(theRegistry, aCurves);

    std::lock_guard<std::mutex> aLock(theRegistry.Mutex);
    for (StaticMap::Iterator anIter(theRegistry.Statics); anIter.More(); anIter.Next())
      anIter.Value()->SetUpdatedStatus(false);
  }

  // The table with the kernel's parameters declared.
  Registry& table()
  {
    static std::once_flag THE_STANDARDS;
    Registry& aRegistry = registry();
    std::call_once(THE_STANDARDS, [&aRegistry]() { defineStandards(aRegistry); });
    return aRegistry;
  }

  // Glob match: '*' any run of characters, '?' one character.
  bool matchPattern(const char* theText, const char* thePattern)
  {
    const char* aStarPattern = nullptr;
    const char* aStarText = nullptr;
    while (*theText != '\0')
    {
      if (*thePattern == '*')
      {
        aStarPattern = ++thePattern;
        aStarText = theText;
      }
      else if (*thePattern == '?' || *thePattern == *theText)
      {
        ++thePattern;
        ++theText;
      }
      else if (aStarPattern != nullptr)
      {
        thePattern = aStarPattern;
        theText = ++aStarText;
      }
      else
      {
        return false;
      }
    }
    while (*thePattern == '*')
      ++thePattern;
    return *thePattern == '\0';
  }

  // The parameter whose value is read: itself, or along its wild chain.
  quorvane::handle<Interface_Static> valueHolder(const quorvane::handle<Interface_Static>& theStatic)
  {
    quorvane::handle<Interface_Static> aStatic = theStatic;
    while (!aStatic.IsNull() && !aStatic->IsSetValue() && !aStatic->Wild().IsNull())
      aStatic = aStatic->Wild();
    return aStatic;
  }
}

Interface_Static::Interface_Static(const Standard_CString theFamily, const Standard_CString theName,
                                   const Interface_ParamType theType, const Standard_CString theInit)
: Interface_TypedValue(theName, theType, theInit),
  myFamily(theFamily != nullptr ? theFamily : "")
{
}

Interface_Static::Interface_Static(const Standard_CString theFamily, const Standard_CString theName,
                                   const quorvane::handle<Interface_Static>& theOther)
: Interface_TypedValue(theName, theOther.IsNull() ? Interface_ParamText : theOther->Type()),
  myFamily(theFamily != nullptr ? theFamily : "")
{
  if (!theOther.IsNull())
  {
    CopyDefinition(*theOther);
    myWild = theOther;
  }
}

quorvane::handle<Interface_Static> Interface_Static::Wild() const
{
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  return myWild;
}

Standard_Boolean Interface_Static::SetWild(const quorvane::handle<Interface_Static>& theWild)
{
  for (quorvane::handle<Interface_Static> aStatic = theWild; !aStatic.IsNull(); aStatic = aStatic->Wild())
  {
    if (aStatic.get() == this)
      return Standard_False;
  }
  std::lock_guard<std::recursive_mutex> aLock(myMutex);
  myWild = theWild;
  return Standard_True;
}

void Interface_Static::PrintStatic(Standard_OStream& theStream) const
{
  theStream << Name() << " : " << CStringValue() << "\n";
}

void Interface_Static::Print(Standard_OStream& theStream) const
{
  const quorvane::handle<Interface_Static> aWild = Wild();
  theStream << "--- Static Value : " << Name() << "  Family : " << myFamily << "\n";
  if (!aWild.IsNull())
    theStream << "--- Wild : " << aWild->Name() << (IsSetValue() ? "" : " (its value is used)") << "\n";
  std::ostringstream aBody;
  Interface_TypedValue::Print(aBody);
  // The first line of the typed value repeats the name.
  const std::string aText = aBody.str();
  const size_t aFirstEnd = aText.find('\n');
  theStream << (aFirstEnd == std::string::npos ? aText : aText.substr(aFirstEnd + 1));
}

Standard_Boolean Interface_Static::Init(const Standard_CString theFamily, const Standard_CString theName,
                                        const Interface_ParamType theType, const Standard_CString theInit)
{
  return declare(table(), theFamily, theName, theType, theInit);
}

Standard_Boolean Interface_Static::Init(const Standard_CString theFamily, const Standard_CString theName,
                                        const Standard_Character theType, const Standard_CString theInit)
{
  return declareLetter(table(), theFamily, theName, theType, theInit);
}

quorvane::handle<Interface_Static> Interface_Static::Static(const Standard_CString theName)
{
  return find(table(), theName);
}

Standard_Boolean Interface_Static::IsPresent(const Standard_CString theName)
{
  return !Static(theName).IsNull();
}

Standard_Boolean Interface_Static::IsSet(const Standard_CString theName, const Standard_Boolean theProper)
{
  const quorvane::handle<Interface_Static> aStatic = Static(theName);
  if (aStatic.IsNull())
    return Standard_False;
  return theProper ? aStatic->IsSetValue() : valueHolder(aStatic)->IsSetValue();
}

Standard_CString Interface_Static::CVal(const Standard_CString theName)
{
  const quorvane::handle<Interface_Static> aStatic = valueHolder(Static(theName));
  return aStatic.IsNull() ? "" : aStatic->CStringValue();
}

Standard_Integer Interface_Static::IVal(const Standard_CString theName)
{
  const quorvane::handle<Interface_Static> aStatic = valueHolder(Static(theName));
  return aStatic.IsNull() ? 0 : aStatic->IntegerValue();
}

Standard_Real Interface_Static::RVal(const Standard_CString theName)
{
  const quorvane::handle<Interface_Static> aStatic = valueHolder(Static(theName));
  return aStatic.IsNull() ? 0.0 : aStatic->RealValue();
}

Standard_Boolean Interface_Static::SetCVal(const Standard_CString theName, const Standard_CString theValue)
{
  const quorvane::handle<Interface_Static> aStatic = Static(theName);
  return !aStatic.IsNull() && aStatic->SetCStringValue(theValue);
}

Standard_Boolean Interface_Static::SetIVal(const Standard_CString theName, const Standard_Integer theValue)
{
  const quorvane::handle<Interface_Static> aStatic = Static(theName);
  return !aStatic.IsNull() && aStatic->SetIntegerValue(theValue);
}

Standard_Boolean Interface_Static::SetRVal(const Standard_CString theName, const Standard_Real theValue)
{
  const quorvane::handle<Interface_Static> aStatic = Static(theName);
  return !aStatic.IsNull() && aStatic->SetRealValue(theValue);
}

Standard_Boolean Interface_Static::Update(const Standard_CString theName)
{
  const quorvane::handle<Interface_Static> aStatic = Static(theName);
  if (aStatic.IsNull())
    return Standard_False;
  aStatic->SetUpdatedStatus(Standard_True);
  return Standard_True;
}

Standard_Integer Interface_Static::IsUpdated(const Standard_CString theName)
{
  const quorvane::handle<Interface_Static> aStatic = Static(theName);
  if (aStatic.IsNull())
    return -1;
  return aStatic->UpdatedStatus() ? 1 : 0;
}

quorvane::handle<TColStd_HSequenceOfHAsciiString> Interface_Static::Items(const Standard_Integer theMode,
                                                                          const Standard_CString theCriterium)
{
  const quorvane::handle<TColStd_HSequenceOfHAsciiString> aList = new TColStd_HSequenceOfHAsciiString();
  const char* aCriterium = theCriterium != nullptr ? theCriterium : "";
  const int aSelect = theMode % 100;
  const int anUpdate = theMode / 100;
  Registry& aRegistry = table();
  std::lock_guard<std::mutex> aLock(aRegistry.Mutex);
  for (StaticMap::Iterator anIter(aRegistry.Statics); anIter.More(); anIter.Next())
  {
    const quorvane::handle<Interface_Static>& aStatic = anIter.Value();
    bool isTaken = false;
    if (aSelect == 0)
      isTaken = aCriterium[0] == '\0' || aStatic->Family() == aCriterium;
    else if (aSelect >= 1 && aSelect <= 3)
    {
      const bool hasWild = !aStatic->Wild().IsNull();
      isTaken = (aCriterium[0] == '\0' || matchPattern(aStatic->Name().ToCString(), aCriterium))
             && (aSelect == 3 || (aSelect == 1 && !hasWild) || (aSelect == 2 && hasWild));
    }
    if (isTaken && anUpdate == 1)
      isTaken = !aStatic->UpdatedStatus();
    else if (isTaken && anUpdate == 2)
      isTaken = aStatic->UpdatedStatus();
    else if (isTaken && anUpdate != 0)
      isTaken = false;
    if (isTaken)
      aList->Append(new TCollection_HAsciiString(aStatic->Name()));
  }
  return aList;
}

void Interface_Static::FillMap(NCollection_DataMap<TCollection_AsciiString, quorvane::handle<Standard_Transient>>& theMap)
{
  Registry& aRegistry = table();
  std::lock_guard<std::mutex> aLock(aRegistry.Mutex);
  for (StaticMap::Iterator anIter(aRegistry.Statics); anIter.More(); anIter.Next())
    theMap.Bind(anIter.Key(), anIter.Value());
}

void Interface_Static::Standards()
{
  table();
}

void Interface_Static::SetUptodate()
{
  Registry& aRegistry = table();
  std::lock_guard<std::mutex> aLock(aRegistry.Mutex);
  for (StaticMap::Iterator anIter(aRegistry.Statics); anIter.More(); anIter.Next())
    anIter.Value()->SetUpdatedStatus(Standard_False);
}

Standard_Boolean Interface_Static::IsUptodate()
{
  Registry& aRegistry = table();
  std::lock_guard<std::mutex> aLock(aRegistry.Mutex);
  for (StaticMap::Iterator anIter(aRegistry.Statics); anIter.More(); anIter.Next())
  {
    if (anIter.Value()->UpdatedStatus())
      return Standard_False;
  }
  return Standard_True;
}
