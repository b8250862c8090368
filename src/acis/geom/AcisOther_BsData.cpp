#include "AcisOther_BsData.h"

#include "AcisGeom_TextFields.h"

#include <AcisEnt_Writer.h>

#include <climits>
#include <cstring>

namespace
{
  //! Degrees above this are no spline a kernel can hold.
  constexpr int THE_MAX_DEGREE = 25;

  bool readKind(AcisGeom_TextFields& theFields, AcisOther_SplineKind& theKind)
  {
    std::string aWord;
    if (!theFields.Word(aWord))
      return false;
    if (aWord == "nullbs")
      theKind = AcisOther_NullBs;
    else if (aWord == "nurbs")
      theKind = AcisOther_Nurbs;
    else if (aWord == "nubs")
      theKind = AcisOther_Nubs;
    else
      return false;
    return true;
  }

  //! A closure word, where the file has one.
  void readClosure(AcisGeom_TextFields& theFields, AcisOther_SplineClosure& theClosure)
  {
    const char* const THE_WORDS[] = { "open", "closed", "periodic", "unknown" };
    for (int anIndex = 0; anIndex < 4; ++anIndex)
      if (theFields.Peek() == THE_WORDS[anIndex])
      {
        std::string aWord;
        theFields.Word(aWord);
        theClosure = static_cast<AcisOther_SplineClosure>(anIndex);
        return;
      }
  }

  //! A word the file may have at this place: passed over.
  void skipWord(AcisGeom_TextFields& theFields, const std::vector<const char*>& theWords)
  {
    for (const char* aWord : theWords)
      if (theFields.Peek() == aWord)
      {
        std::string aSkipped;
        theFields.Word(aSkipped);
        return;
      }
  }

  //! theCount knots with their multiplicities; the pole count they give for theDegree.
  bool readKnots(AcisGeom_TextFields& theFields, const int theCount, const int theDegree,
                 quorvane::handle<TColStd_HArray1OfReal>& theKnots,
                 quorvane::handle<TColStd_HArray1OfInteger>& theMultiplicities, int& thePoles)
  {
    if (theCount < 2 || static_cast<size_t>(theCount) > theFields.Remaining() / 2)
      return false;
    theKnots = new TColStd_HArray1OfReal(1, theCount);
    theMultiplicities = new TColStd_HArray1OfInteger(1, theCount);
    long long aSum = 0;
    for (int anIndex = 1; anIndex <= theCount; ++anIndex)
    {
      double aKnot = 0.0;
      int aMultiplicity = 0;
      if (!theFields.Real(aKnot) || !theFields.Integer(aMultiplicity) || aMultiplicity < 1 || aMultiplicity > THE_MAX_DEGREE + 1)
        return false;
      theKnots->SetValue(anIndex, aKnot);
      theMultiplicities->SetValue(anIndex, aMultiplicity);
      aSum += aMultiplicity;
    }
    const long long aPoles = aSum - theDegree + 1;
    if (aPoles < 1 || aPoles > INT_MAX)
      return false;
    thePoles = static_cast<int>(aPoles);
    return true;
  }

  //! Reads the coordinates of one pole of a block.
  bool readPoint(AcisGeom_TextFields& theFields, gp_Pnt& thePole)
  {
    gp_XYZ aPole;
    if (!theFields.Xyz(aPole))
      return false;
    thePole.SetXYZ(aPole);
    return true;
  }

  bool readPoint(AcisGeom_TextFields& theFields, gp_Pnt2d& thePole)
  {
    double anU = 0.0, aV = 0.0;
    if (!theFields.Real(anU) || !theFields.Real(aV))
      return false;
    thePole.SetCoord(anU, aV);
    return true;
  }

  //! One pole and, for "nurbs", its positive weight.
  bool readPole(AcisGeom_TextFields& theFields, const AcisOther_SplineKind theKind, gp_Pnt& thePole, double& theWeight)
  {
    if (!readPoint(theFields, thePole))
      return false;
    theWeight = 1.0;
    return theKind != AcisOther_Nurbs || (theFields.Real(theWeight) && theWeight > 0.0);
  }

  bool readDegree(AcisGeom_TextFields& theFields, int& theDegree)
  {
    return theFields.Integer(theDegree) && theDegree >= 1 && theDegree <= THE_MAX_DEGREE;
  }

  //! The block of a curve in 3D or in a parameter space; theDimension
  //! reals per pole.
  template <class Poles>
  bool readCurve(AcisGeom_TextFields& theFields, AcisOther_CurveBlock<Poles>& theBlock, const size_t theDimension)
  {
    theBlock.IsRead = false;
    if (!readKind(theFields, theBlock.Kind))
      return false;
    if (theBlock.Kind == AcisOther_NullBs)
      return theBlock.IsRead = true;
    if (!readDegree(theFields, theBlock.Degree))
      return false;
    readClosure(theFields, theBlock.Closure);
    int aCount = 0, aPoles = 0;
    if (!theFields.Integer(aCount)
        || !readKnots(theFields, aCount, theBlock.Degree, theBlock.Knots, theBlock.Multiplicities, aPoles))
      return false;
    const bool isRational = theBlock.Kind == AcisOther_Nurbs;
    if (static_cast<size_t>(aPoles) > theFields.Remaining() / (theDimension + (isRational ? 1 : 0)))
      return false;
    theBlock.Poles = new Poles(1, aPoles);
    if (isRational)
      theBlock.Weights = new TColStd_HArray1OfReal(1, aPoles);
    for (int anIndex = 1; anIndex <= aPoles; ++anIndex)
    {
      double aWeight = 1.0;
      if (!readPoint(theFields, theBlock.Poles->ChangeValue(anIndex))
          || (isRational && !(theFields.Real(aWeight) && aWeight > 0.0)))
        return false;
      if (isRational)
        theBlock.Weights->SetValue(anIndex, aWeight);
    }
    return theBlock.IsRead = true;
  }
}

bool AcisOther_Bs3CurveDef::Read(AcisGeom_TextFields& theFields)
{
  return readCurve<TColgp_HArray1OfPnt>(theFields, *this, 3);
}

bool AcisOther_Bs2CurveDef::Read(AcisGeom_TextFields& theFields)
{
  return readCurve<TColgp_HArray1OfPnt2d>(theFields, *this, 2);
}

bool AcisOther_Bs3SurfDef::Read(AcisGeom_TextFields& theFields)
{
  IsRead = false;
  if (!readKind(theFields, Kind))
    return false;
  if (Kind == AcisOther_NullBs)
    return IsRead = true;
  if (!readDegree(theFields, UDegree) || !readDegree(theFields, VDegree))
    return false;
  // The rational directions of "nurbs" and the singularities: not used.
  skipWord(theFields, { "u", "v", "both" });
  readClosure(theFields, UClosure);
  readClosure(theFields, VClosure);
  const std::vector<const char*> THE_SINGULARITIES = { "none", "non_singular", "singular_low", "singular_high",
                                                       "singular_both", "singular" };
  skipWord(theFields, THE_SINGULARITIES);
  skipWord(theFields, THE_SINGULARITIES);
  int aUCount = 0, aVCount = 0, aUPoles = 0, aVPoles = 0;
  if (!theFields.Integer(aUCount) || !theFields.Integer(aVCount)
      || !readKnots(theFields, aUCount, UDegree, UKnots, UMultiplicities, aUPoles)
      || !readKnots(theFields, aVCount, VDegree, VKnots, VMultiplicities, aVPoles))
    return false;
  const size_t aPerPole = Kind == AcisOther_Nurbs ? 4 : 3;
  if (static_cast<size_t>(aUPoles) > theFields.Remaining() / aPerPole / static_cast<size_t>(aVPoles))
    return false;
  Poles = new TColgp_HArray2OfPnt(1, aVPoles, 1, aUPoles);
  if (Kind == AcisOther_Nurbs)
    Weights = new TColStd_HArray2OfReal(1, aVPoles, 1, aUPoles);
  for (int aRow = 1; aRow <= aVPoles; ++aRow)
    for (int aColumn = 1; aColumn <= aUPoles; ++aColumn)
    {
      double aWeight = 1.0;
      if (!readPole(theFields, Kind, Poles->ChangeValue(aRow, aColumn), aWeight))
        return false;
      if (!Weights.IsNull())
        Weights->SetValue(aRow, aColumn, aWeight);
    }
  return IsRead = true;
}

namespace
{
  const char* const THE_KIND_WORDS[] = { "nullbs", "nurbs", "nubs" };
  const char* const THE_CLOSURE_WORDS[] = { "open", "closed", "periodic", "unknown" };

  void writeWord(AcisEnt_Writer& theWriter, const char* theWord)
  {
    theWriter.AddSeparator();
    theWriter.FirstKeyword(theWord, false);
  }

  const char* closureWord(const AcisOther_SplineClosure theClosure)
  {
    return theClosure >= AcisOther_Open && theClosure <= AcisOther_UnknownClosure ? THE_CLOSURE_WORDS[theClosure]
                                                                                  : THE_CLOSURE_WORDS[3];
  }

  void writeKnots(AcisEnt_Writer& theWriter, const TColStd_HArray1OfReal& theKnots,
                  const TColStd_HArray1OfInteger& theMultiplicities)
  {
    for (int anIndex = theKnots.Lower(); anIndex <= theKnots.Upper(); ++anIndex)
    {
      theWriter.AddReal(theKnots.Value(anIndex));
      theWriter.AddInteger(theMultiplicities.Value(anIndex - theKnots.Lower() + theMultiplicities.Lower()));
    }
    theWriter.AddNewLine(false);
  }

  void writePoint(AcisEnt_Writer& theWriter, const gp_Pnt& thePoint) { theWriter.AddXYZ(thePoint.XYZ(), true); }
  void writePoint(AcisEnt_Writer& theWriter, const gp_Pnt2d& thePoint)
  {
    theWriter.AddReal(thePoint.X());
    theWriter.AddReal(thePoint.Y());
  }

  template <class Poles>
  void writeCurve(AcisEnt_Writer& theWriter, const AcisOther_CurveBlock<Poles>& theBlock)
  {
    const bool isEmpty = theBlock.Kind == AcisOther_NullBs || theBlock.Knots.IsNull() || theBlock.Multiplicities.IsNull()
                         || theBlock.Poles.IsNull();
    if (isEmpty)
    {
      writeWord(theWriter, THE_KIND_WORDS[AcisOther_NullBs]);
      return;
    }
    const bool isRational = theBlock.Kind == AcisOther_Nurbs && !theBlock.Weights.IsNull();
    writeWord(theWriter, THE_KIND_WORDS[isRational ? AcisOther_Nurbs : AcisOther_Nubs]);
    theWriter.AddInteger(theBlock.Degree);
    writeWord(theWriter, closureWord(theBlock.Closure));
    theWriter.AddInteger(theBlock.Knots->Length());
    theWriter.AddNewLine(false);
    writeKnots(theWriter, *theBlock.Knots, *theBlock.Multiplicities);
    for (int anIndex = theBlock.Poles->Lower(); anIndex <= theBlock.Poles->Upper(); ++anIndex)
    {
      writePoint(theWriter, theBlock.Poles->Value(anIndex));
      if (isRational)
        theWriter.AddReal(theBlock.Weights->Value(anIndex - theBlock.Poles->Lower() + theBlock.Weights->Lower()));
      theWriter.AddNewLine(false);
    }
  }
}

void AcisOther_Bs3CurveDef::Write(AcisEnt_Writer& theWriter) const
{
  writeCurve<TColgp_HArray1OfPnt>(theWriter, *this);
}

void AcisOther_Bs2CurveDef::Write(AcisEnt_Writer& theWriter) const
{
  writeCurve<TColgp_HArray1OfPnt2d>(theWriter, *this);
}

void AcisOther_Bs3SurfDef::Write(AcisEnt_Writer& theWriter) const
{
  if (Kind == AcisOther_NullBs || UKnots.IsNull() || VKnots.IsNull() || UMultiplicities.IsNull()
      || VMultiplicities.IsNull() || Poles.IsNull())
  {
    writeWord(theWriter, THE_KIND_WORDS[AcisOther_NullBs]);
    return;
  }
  const bool isRational = Kind == AcisOther_Nurbs && !Weights.IsNull();
  writeWord(theWriter, THE_KIND_WORDS[isRational ? AcisOther_Nurbs : AcisOther_Nubs]);
  theWriter.AddInteger(UDegree);
  theWriter.AddInteger(VDegree);
  if (isRational)
  {
    const char* const THE_DIRECTIONS[] = { "u", "v", "both" };
    writeWord(theWriter, THE_DIRECTIONS[RationalDirections >= 0 && RationalDirections <= 2 ? RationalDirections : 2]);
  }
  writeWord(theWriter, closureWord(UClosure));
  writeWord(theWriter, closureWord(VClosure));
  // The singularities are not computed: "none" in both directions.
  writeWord(theWriter, "none");
  writeWord(theWriter, "none");
  theWriter.AddInteger(UKnots->Length());
  theWriter.AddInteger(VKnots->Length());
  theWriter.AddNewLine(false);
  writeKnots(theWriter, *UKnots, *UMultiplicities);
  writeKnots(theWriter, *VKnots, *VMultiplicities);
  // Rows along v, u running fastest.
  for (int aRow = Poles->LowerRow(); aRow <= Poles->UpperRow(); ++aRow)
    for (int aColumn = Poles->LowerCol(); aColumn <= Poles->UpperCol(); ++aColumn)
    {
      writePoint(theWriter, Poles->Value(aRow, aColumn));
      if (isRational)
        theWriter.AddReal(Weights->Value(aRow, aColumn));
      theWriter.AddNewLine(false);
    }
}
