#ifndef AcisLaw_LawEnt_HeaderFile
#define AcisLaw_LawEnt_HeaderFile

#include <AcisEnt_AcisObject.h>

#include <gp_XYZ.hxx>

#include <memory>
#include <vector>

//! A law: an expression of numbered parameters (docs/acis-laws.md).
class AcisLaw_Law : public Standard_Transient
{
  QRV_DEFINE_RTTI(AcisLaw_Law, Standard_Transient)
};

//! A numeric parameter of a law; the caller sets its value before each
//! evaluation.
class AcisLaw_ConstantNumber : public AcisLaw_Law
{
  QRV_DEFINE_RTTI(AcisLaw_ConstantNumber, AcisLaw_Law)
public:
  explicit AcisLaw_ConstantNumber(double theValue = 0.0) : myValue(theValue) {}
  double Value() const { return myValue; }
  void SetValue(double theValue) { myValue = theValue; }

private:
  double myValue;
};

//! What a law refers to by kind and number ("EDGE1", "SURF2", ...): the
//! record of the file and the kernel object the translation made of it,
//! which the law evaluates (a curve, a surface, a parameter curve or a
//! placement, `gp_Trsf` held by a `Geom_Transformation`).
class AcisLaw_LawData : public Standard_Transient
{
  QRV_DEFINE_RTTI(AcisLaw_LawData, Standard_Transient)
public:
  AcisLaw_LawData(const TCollection_AsciiString& theKind, const quorvane::handle<AcisEnt_AcisObject>& theEntity)
  : myKind(theKind), myEntity(theEntity)
  {
  }
  //! "EDGE", "SURF", "PCURVE", "TRANS", "WIRE" or "PATTERN".
  const TCollection_AsciiString& Kind() const { return myKind; }
  const quorvane::handle<AcisEnt_AcisObject>& Entity() const { return myEntity; }
  const quorvane::handle<Standard_Transient>& Kernel() const { return myKernel; }
  void SetKernel(const quorvane::handle<Standard_Transient>& theKernel) { myKernel = theKernel; }

private:
  TCollection_AsciiString myKind;
  quorvane::handle<AcisEnt_AcisObject> myEntity;
  quorvane::handle<Standard_Transient> myKernel;
};

//! The law field of a record: its text, the law data it refers to, and
//! the parsed expression, evaluated at the values of its numeric
//! parameters. A text that does not parse keeps its text (written back as
//! read) and evaluates to nothing.
class AcisLaw_LawEnt : public AcisEnt_AcisObject
{
  QRV_DEFINE_RTTI(AcisLaw_LawEnt, AcisEnt_AcisObject)
public:
  AcisLaw_LawEnt();
  ~AcisLaw_LawEnt() override;

  //! Reads the text (a counted string) and, unless it is "null_law", the
  //! number of law data and each datum: its kind and its entity inline
  //! ("EDGE" a curve, "SURF" a surface, "TRANS" a transform). False for a
  //! datum of another kind ("PCURVE", "WIRE", "PATTERN") or one that does
  //! not read.
  bool SetData(AcisEnt_Reader& theReader) override;
  void GetData(AcisEnt_Writer& theWriter) const override;

  const TCollection_AsciiString& Text() const { return myText; }
  //! Sets and parses the text; the parameters become as many as the
  //! highest one it names. False when it does not parse.
  bool SetText(const TCollection_AsciiString& theText);
  bool IsParsed() const { return myRoot != nullptr; }

  int NbParams() const { return static_cast<int>(myParams.size()); }
  const quorvane::handle<AcisLaw_ConstantNumber>& GetParam(int theIndex) const { return myParams.at(theIndex - 1); }
  void AppendParam(const quorvane::handle<AcisLaw_ConstantNumber>& theParam) { myParams.push_back(theParam); }

  //! Law data from 1 ("EDGE1" is the first of kind "EDGE").
  int NbLawData() const { return static_cast<int>(myLawData.size()); }
  const quorvane::handle<AcisLaw_LawData>& LawData(int theIndex) const { return myLawData.at(theIndex - 1); }
  void AppendLawData(const quorvane::handle<AcisLaw_LawData>& theData) { myLawData.push_back(theData); }

  //! A scalar law at the current parameter values.
  bool Evaluate(double& theValue) const;
  //! A vector law (of two or three coordinates) at the current values.
  bool Evaluate(gp_XYZ& theValue) const;

  //! The domain the law declares for parameter theIndex ("domain(...)");
  //! false when it declares none or its bounds do not evaluate.
  bool Domain(int theIndex, double& theLow, double& theHigh) const;

  struct Node;

private:
  TCollection_AsciiString myText;
  std::vector<quorvane::handle<AcisLaw_LawData>> myLawData;
  std::vector<quorvane::handle<AcisLaw_ConstantNumber>> myParams;
  std::shared_ptr<const Node> myRoot;
  int myNbData = 0;
};

#endif
