#include "ZelvoraBatch.h"

#include "BatchMsgPrinter.h"
#include "ZelvoraBatch_Conversion.h"

#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <algorithm>
#include <iostream>
#include <vector>

namespace ZelvoraBatch
{
  namespace
  {
    const char* const THE_VERSION = "1.4.0.0";

    //! Reports a syntax error at theText and gives the run's result.
    int syntaxError(const TCollection_AsciiString& theText)
    {
      std::cerr << "Syntax error at '" << theText << "'" << std::endl;
      return 1;
    }

    //! Names of every static parameter, sorted by bytes, with their values.
    void printParameters()
    {
      std::vector<TCollection_AsciiString> aNames;
      const quorvane::handle<TColStd_HSequenceOfHAsciiString> anItems = Interface_Static::Items(0, "");
      if (!anItems.IsNull())
      {
        for (int anIter = 1; anIter <= anItems->Length(); ++anIter)
        {
          aNames.push_back(anItems->Value(anIter)->String());
        }
      }
      std::stable_sort(aNames.begin(), aNames.end(),
                       [](const TCollection_AsciiString& theLeft, const TCollection_AsciiString& theRight)
                       { return theLeft.ToStdString() < theRight.ToStdString(); });
      for (const TCollection_AsciiString& aName : aNames)
      {
        std::cout << aName << " : " << Interface_Static::CVal(aName.ToCString()) << std::endl;
      }
    }

    //! A range of numbers as a user reads it: "from A to B", "from A", "up to B".
    template <class TheNumber, class TheText>
    TCollection_AsciiString rangeText(const char* theKind, const Interface_Static& theParam,
                                      bool (Interface_TypedValue::*theLimit)(Standard_Boolean, TheNumber&) const,
                                      const TheText& theText)
    {
      TheNumber aMin = TheNumber(0), aMax = TheNumber(0);
      const bool hasMin = (theParam.*theLimit)(false, aMin), hasMax = (theParam.*theLimit)(true, aMax);
      TCollection_AsciiString aText(theKind);
      if (hasMin)
      {
        aText += TCollection_AsciiString(" from ") + theText(aMin);
      }
      if (hasMax)
      {
        aText += TCollection_AsciiString(hasMin ? " to " : " up to ") + theText(aMax);
      }
      return aText;
    }

    //! The values that theParam accepts, listed for a user who gave another.
    TCollection_AsciiString acceptedValues(const Interface_Static& theParam)
    {
      Standard_Integer aStart = 0, anEnd = 0;
      Standard_Boolean isMatch = false;
      if (theParam.EnumDef(aStart, anEnd, isMatch))
      {
        TCollection_AsciiString aList;
        for (Standard_Integer aNumber = aStart; aNumber <= anEnd; ++aNumber)
        {
          const TCollection_AsciiString aText = theParam.EnumVal(aNumber);
          if (!aText.IsEmpty())
          {
            aList += TCollection_AsciiString(aList.IsEmpty() ? "" : ", ") + aNumber + " (" + aText + ")";
          }
        }
        return aList;
      }
      switch (theParam.Type())
      {
        case Interface_ParamInteger:
          return rangeText("integers", theParam, &Interface_TypedValue::IntegerLimit,
                           [](const Standard_Integer theValue) { return TCollection_AsciiString(theValue); });
        case Interface_ParamReal:
          return rangeText("numbers", theParam, &Interface_TypedValue::RealLimit,
                           [](const Standard_Real theValue) { return Interface_TypedValue::RealText(theValue); });
        default:
          return theParam.MaxLength() >= 0
                 ? TCollection_AsciiString("texts of up to ") + theParam.MaxLength() + " characters"
                 : TCollection_AsciiString("texts");
      }
    }

    //! Sets theValue by its form (integer, real, else text); a value that the
    //! parameter refuses is reported on standard error and gives false.
    bool setParameter(const TCollection_AsciiString& theName, const TCollection_AsciiString& theValue)
    {
      const char* aName = theName.ToCString();
      const bool isSet = theValue.IsIntegerValue() ? Interface_Static::SetIVal(aName, theValue.IntegerValue())
                       : theValue.IsRealValue()    ? Interface_Static::SetRVal(aName, theValue.RealValue())
                                                   : Interface_Static::SetCVal(aName, theValue.ToCString());
      if (!isSet)
      {
        const quorvane::handle<Interface_Static> aParam = Interface_Static::Static(aName);
        std::cerr << "Value '" << theValue << "' is not accepted for " << theName;
        if (!aParam.IsNull())
        {
          std::cerr << " (accepted: " << acceptedValues(*aParam) << ")";
        }
        std::cerr << std::endl;
      }
      return isSet;
    }

    //! Level of "--meshquality"; -1 for a value that names none.
    int meshQualityLevel(const TCollection_AsciiString& theValue)
    {
      static const char* const THE_NAMES[5][3] = {
        {"verylow", "0", "vl"}, {"low", "1", "l"}, {"normal", "2", "n"}, {"high", "3", "h"}, {"veryhigh", "4", "vh"}};
      for (int aLevel = 0; aLevel < 5; ++aLevel)
      {
        for (const char* aName : THE_NAMES[aLevel])
        {
          if (theValue.IsEqual(aName))
          {
            return aLevel;
          }
        }
      }
      return -1;
    }

    bool isOneOf(const TCollection_AsciiString& theArg, std::initializer_list<const char*> theNames)
    {
      for (const char* aName : theNames)
      {
        if (theArg.IsEqual(aName))
        {
          return true;
        }
      }
      return false;
    }
  }

  void FillArguments(NCollection_Sequence<TCollection_AsciiString>& theArgs, int theArgc, char** theArgv)
  {
    for (int anArgIter = 0; anArgIter < theArgc; ++anArgIter)
    {
      theArgs.Append(TCollection_AsciiString(theArgv[anArgIter] != nullptr ? theArgv[anArgIter] : ""));
    }
  }

  void PrintVersion()
  {
    std::cout << "Zelvora version " << THE_VERSION << std::endl;
  }

  void PrintHelp()
  {
    std::cout << "usage: zelvora [--version|--help] [FileToOpen]\n"
                 "                    [--cout] [--verbose]\n"
                 "                    [--gldebug] [--glsldebug]\n"
                 "                    [--glcore|--glcompat] [--glffp]\n"
                 "                    [--meshClear] [--meshQuality 0..4]\n"
                 "                    [--meshAngularDeflection AngleDegrees]\n"
                 "                    [--meshAbsoluteDeflection Deflection]\n"
                 "                    [--meshRelativeDeflection Deflection]\n"
                 "  cout - print messages into standard output stream\n"
                 "  gldebug - create debug OpenGL context\n"
                 "  glsldebug - log GLSL compiler warnings\n"
                 "  glcore|glcompat - create core or compatible OpenGL context profile\n"
                 "  glffp - enable deprecated Fixed-Function Pipeline (and compatible context profile)\n"
                 "  meshQuality|meshClear - triangulation parameters for conversion\n"
              << std::endl;
  }

  int ProcessConversion(TCollection_AsciiString& theFileToOpen, int& theVerbose,
                        const NCollection_Sequence<TCollection_AsciiString>& theArgs)
  {
    theVerbose = -1;
    if (theArgs.IsEmpty())
    {
      return -1;
    }

    ConversionSettings aSettings;
    bool isParamDescribed = false;
    int aFirstUnknown = 0;
    const int aNbArgs = theArgs.Length();
    for (int anArgIter = 2; anArgIter <= aNbArgs; ++anArgIter)
    {
      TCollection_AsciiString anArg = theArgs.Value(anArgIter);
      anArg.LowerCase();
      const bool hasValue = anArgIter < aNbArgs;
      if (isOneOf(anArg, {"--help", "/?", "/help"}))
      {
        PrintHelp();
        return 0;
      }
      else if (anArg == "--version")
      {
        PrintVersion();
        return 0;
      }
      else if (anArg == "--verbose")
      {
        theVerbose = 1;
        const Message_SequenceOfPrinters& aPrinters = Message::DefaultMessenger()->Printers();
        for (Message_SequenceOfPrinters::Iterator aPrinterIter(aPrinters); aPrinterIter.More(); aPrinterIter.Next())
        {
          aPrinterIter.Value()->SetTraceLevel(Message_Trace);
        }
      }
      else if (isOneOf(anArg, {"--in", "-i", "--out", "-o"}))
      {
        if (!hasValue)
        {
          return syntaxError(anArg);
        }
        std::vector<TCollection_AsciiString>& aList =
          (anArg == "--in" || anArg == "-i") ? aSettings.Inputs : aSettings.Outputs;
        // The first path may begin with "-"; the following ones may not.
        aList.push_back(theArgs.Value(++anArgIter));
        while (anArgIter < aNbArgs && !theArgs.Value(anArgIter + 1).IsEmpty()
               && theArgs.Value(anArgIter + 1).Value(1) != '-')
        {
          aList.push_back(theArgs.Value(++anArgIter));
        }
      }
      else if (isOneOf(anArg, {"--clearmesh", "--resetmesh", "--meshclear", "--meshreset"}))
      {
        aSettings.ToClearMesh = true;
      }
      else if (isOneOf(anArg, {"--meshquality", "--quality", "-q"}))
      {
        if (!hasValue)
        {
          return syntaxError(anArg);
        }
        TCollection_AsciiString aValue = theArgs.Value(++anArgIter);
        aValue.LowerCase();
        const int aLevel = meshQualityLevel(aValue);
        if (aLevel < 0)
        {
          return syntaxError(aValue);
        }
        aSettings.MeshQuality = aLevel;
      }
      else if (isOneOf(anArg, {"--meshabsolutedeflection", "--meshabsdeflection", "--meshabsdefl", "--meshabsolutedefl",
                               "--meshrelativedeflection", "--meshreldeflection", "--meshrelativedefl", "--meshreldefl",
                               "--meshdefl", "--meshangulardeflection", "--meshangulardefl", "--meshangdefl"}))
      {
        if (!hasValue || !theArgs.Value(anArgIter + 1).IsRealValue())
        {
          return syntaxError(anArg);
        }
        const double aValue = theArgs.Value(++anArgIter).RealValue();
        if (anArg.Search("abs") > 0)
        {
          aSettings.AbsDeflection = aValue;
        }
        else if (anArg.Search("ang") > 0)
        {
          aSettings.AngDeflection = aValue;
        }
        else
        {
          aSettings.RelDeflection = aValue;
        }
      }
      else if (anArg == "--nbgenlods")
      {
        aSettings.declareStatics();
        if (!hasValue || !theArgs.Value(anArgIter + 1).IsIntegerValue())
        {
          return syntaxError(anArg);
        }
        aSettings.IsValueRefused |= !setParameter("write.jt.nbgenlods0", theArgs.Value(++anArgIter));
      }
      else if (anArg == "--param")
      {
        aSettings.declareStatics();
        if (!hasValue || Interface_Static::Static(theArgs.Value(anArgIter + 1).ToCString()).IsNull())
        {
          printParameters();
          return 0;
        }
        const TCollection_AsciiString aName = theArgs.Value(++anArgIter);
        if (anArgIter >= aNbArgs || theArgs.Value(anArgIter + 1).IsEmpty())
        {
          Interface_Static::Static(aName.ToCString())->Print(std::cout);
          std::cout.flush();
          isParamDescribed = true;
          break;
        }
        aSettings.IsValueRefused |= !setParameter(aName, theArgs.Value(++anArgIter));
      }
      else if (anArg == "--width" || anArg == "--height")
      {
        if (!hasValue || !theArgs.Value(anArgIter + 1).IsIntegerValue())
        {
          return syntaxError(anArg);
        }
        (anArg == "--width" ? aSettings.Width : aSettings.Height) = theArgs.Value(++anArgIter).IntegerValue();
      }
      else if (anArg == "--gradient")
      {
        aSettings.BackgroundMode = 1;
      }
      else if (isOneOf(anArg, {"--blackbackground", "--blackback"}))
      {
        aSettings.BackgroundMode = 0;
      }
      else if (isOneOf(anArg, {"--whitebackground", "--whiteback"}))
      {
        aSettings.BackgroundMode = 3;
      }
      else if (isOneOf(anArg, {"--sky", "--skybox"}))
      {
        aSettings.BackgroundMode = 2;
      }
      else if (isOneOf(anArg, {"--batch", "-b"}))
      {
        aSettings.IsBatch = true;
      }
      else if (aSettings.Inputs.empty())
      {
        // The file to open of the usage text; window switches end up here too.
        aSettings.Inputs.push_back(theArgs.Value(anArgIter));
      }
      else if (aFirstUnknown == 0)
      {
        aFirstUnknown = anArgIter;
      }
    }

    if (aSettings.Inputs.empty() || aSettings.Outputs.empty())
    {
      return isParamDescribed ? 0 : -1;
    }
    if (aFirstUnknown != 0)
    {
      return syntaxError(theArgs.Value(aFirstUnknown));
    }
    if (aSettings.IsValueRefused && aSettings.IsBatch)
    {
      // A batch run does not convert with options other than those asked for.
      return 1;
    }
    return Conversion(aSettings, theVerbose).Perform(theFileToOpen);
  }
}
