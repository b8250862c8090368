#include "IGESRead_TestTools.hxx"

#include <gtest/gtest.h>

#include <functional>

namespace
{
  using IGESRead_TestTools::ModelBuilder;
  using IGESRead_TestTools::Param;

  //! The types of theList in order, as "116 110 ...".
  std::string typesOf(const quorvane::handle<TColStd_HSequenceOfTransient>& theList)
  {
    std::string aText;
    for (Standard_Integer i = 1; i <= theList->Length(); ++i)
    {
      aText += (i > 1 ? " " : "")
             + std::to_string(quorvane::handle<IGESData_IGESEntity>::DownCast(theList->Value(i))->TypeNumber());
    }
    return aText;
  }

  struct RootCase
  {
    const char* Name;
    std::function<void(ModelBuilder&)> Build;
    bool OnlyVisible;
    const char* Roots;
    const char* Skipped;
  };
}

// Roots are the independent entities that give a shape; what else is
// independent and serves nothing is what the readers report as skipped.
TEST(IGESToBRep_Actor, RootsAndSkippedEntities)
{
  const RootCase THE_CASES[] = {
    { "physically dependent entities are read through their users",
      [](ModelBuilder& theB) {
        const int aSurface = theB.Add(128, 0, { 1, 1, 1, 1, 0, 0, 1, 0, 0 }, 1);
        theB.Add(144, 0, { aSurface, 1, 0, 0 });
      },
      false, "144", "" },
    { "definitions, matrices, colours and properties are silent",
      [](ModelBuilder& theB) {
        theB.Add(124, 0, { 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0 });
        theB.Add(314, 0, { 50.0, 50.0, 50.0 });
        theB.Add(406, 15, { 1, "name" });
        theB.Point(0, 0, 0);
      },
      false, "116", "" },
    { "an attribute table and a note give no shape and are skipped",
      [](ModelBuilder& theB) {
        theB.Add(322, 0, { "TABLE", 5106, 1 });
        theB.Add(212, 0, { 0 });
        theB.Line(0, 0, 1, 1);
      },
      false, "110", "322 212" },
    { "a subfigure definition is read through its instances",
      [](ModelBuilder& theB) {
        const int aPoint = theB.Point(0, 0, 0, 1);
        const int aDef = theB.Add(308, 0, { 0, "DEF", 1, aPoint });
        theB.Add(408, 0, { aDef, 1.0, 2.0, 3.0, 1.0 });
      },
      false, "408", "" },
    { "members of a group are read through it, not twice",
      [](ModelBuilder& theB) {
        const int aPoint = theB.Point(0, 0, 0);
        const int aLine = theB.Line(0, 0, 1, 0);
        theB.Add(402, 7, { 2, aPoint, aLine });
        theB.Point(5, 5, 5);
      },
      false, "402 116", "" },
    { "groups holding each other both stay roots, a nested group does not",
      [](ModelBuilder& theB) {
        theB.Add(402, 7, { 1, 3 });
        theB.Add(402, 7, { 2, 1, 5 });
        theB.Add(402, 7, { 1, 7 });
        theB.Point(0, 0, 0);
      },
      false, "402 402", "" },
    { "only the visible roots with the option",
      [](ModelBuilder& theB) {
        theB.Point(0, 0, 0);
        theB.Line(0, 0, 1, 0);
        theB.Last->SetStatus(1, 0, 0, 0);
      },
      true, "116", "" },
    { "blanked roots without the option",
      [](ModelBuilder& theB) {
        theB.Point(0, 0, 0);
        theB.Line(0, 0, 1, 0);
        theB.Last->SetStatus(1, 0, 0, 0);
      },
      false, "116 110", "" },
    { "a copious data form of annotation is no curve",
      [](ModelBuilder& theB) {
        theB.Add(106, 40, { 1, 2, 0.0, 0.0, 0.0, 1.0, 1.0 });
        theB.Add(106, 12, { 2, 2, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0 });
      },
      false, "106", "106" },
  };
  for (const RootCase& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    ModelBuilder aBuilder;
    aCase.Build(aBuilder);
    EXPECT_EQ(typesOf(IGESToBRep_Actor::Roots(aBuilder.Model, aCase.OnlyVisible)), aCase.Roots);
    EXPECT_EQ(typesOf(IGESToBRep_Actor::Skipped(aBuilder.Model)), aCase.Skipped);
  }
}
