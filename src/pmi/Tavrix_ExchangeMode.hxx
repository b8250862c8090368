// The two modes of the GD&T import: the objects drawn in the view, and
// their twins built as B-Rep shapes. The import roads are written once over
// a mode; a mode names the classes it makes and says how a new object gets
// its glyph builder, where it is kept and whether it is selectable.
#pragma once

#include <Tavrix_AngularDimension.h>
#include <Tavrix_AngularDimensionGen.h>
#include <Tavrix_BRepTextManagerGen.h>
#include <Tavrix_Datum.h>
#include <Tavrix_DatumGen.h>
#include <Tavrix_DatumTarget.h>
#include <Tavrix_DatumTargetGen.h>
#include <Tavrix_Exchange.h>
#include <Tavrix_LinearDimension.h>
#include <Tavrix_LinearDimensionGen.h>
#include <Tavrix_RadialDimension.h>
#include <Tavrix_RadialDimensionGen.h>
#include <Tavrix_ThicknessDimension.h>
#include <Tavrix_ThicknessDimensionGen.h>
#include <Tavrix_Tolerance.h>
#include <Tavrix_ToleranceGen.h>

#include <utility>

//! Presentations of the view, kept by entry text and registered for selection.
struct Tavrix_ExchangeViewer
{
  typedef Tavrix_Dimension Dimension;
  typedef Tavrix_LinearDimension Linear;
  typedef Tavrix_ThicknessDimension Thickness;
  typedef Tavrix_AngularDimension Angular;
  typedef Tavrix_RadialDimension Radial;
  typedef Tavrix_Annotation Annotation;
  typedef Tavrix_Datum Datum;
  typedef Tavrix_DatumTarget Target;
  typedef Tavrix_Tolerance Tolerance;
  static const bool IsSelectable = true;

  //! A new object of a class whose constructors take no glyph builder.
  template <class TheClass, class... TheArgs>
  static TheClass* Make(const quorvane::handle<Tavrix_BRepTextManagerGen>&, TheArgs&&... theArgs)
  {
    return new TheClass(std::forward<TheArgs>(theArgs)...);
  }

  static Tavrix_Exchange::DimensionMap& Dimensions(Tavrix_Exchange& theExchange) { return theExchange.myDimensions; }
  static Tavrix_Exchange::AnnotationMap& Annotations(Tavrix_Exchange& theExchange)
  {
    return theExchange.myAnnotations;
  }
  static const TCollection_AsciiString& Key(const TDF_Label&, const TCollection_AsciiString& theEntry)
  {
    return theEntry;
  }
  //! The objects of the view draw with the drawer's settings.
  static void UseTextBuilder(const Tavrix_Exchange&, const Tavrix_PrsBase&) {}
};

//! Twins built as shapes, kept by label, never selected; the glyph builder
//! the importer was given goes to every twin that takes one.
struct Tavrix_ExchangeGen
{
  typedef Tavrix_DimensionGen Dimension;
  typedef Tavrix_LinearDimensionGen Linear;
  typedef Tavrix_ThicknessDimensionGen Thickness;
  typedef Tavrix_AngularDimensionGen Angular;
  typedef Tavrix_RadialDimensionGen Radial;
  typedef Tavrix_AnnotationGen Annotation;
  typedef Tavrix_DatumGen Datum;
  typedef Tavrix_DatumTargetGen Target;
  typedef Tavrix_ToleranceGen Tolerance;
  static const bool IsSelectable = false;

  template <class TheClass, class... TheArgs>
  static TheClass* Make(const quorvane::handle<Tavrix_BRepTextManagerGen>& theBuilder, TheArgs&&... theArgs)
  {
    return new TheClass(std::forward<TheArgs>(theArgs)..., theBuilder);
  }

  static Tavrix_Exchange::DimensionGenMap& Dimensions(Tavrix_Exchange& theExchange)
  {
    return theExchange.myDimensionsGen;
  }
  static Tavrix_Exchange::AnnotationGenMap& Annotations(Tavrix_Exchange& theExchange)
  {
    return theExchange.myAnnotationsGen;
  }
  static const TDF_Label& Key(const TDF_Label& theLabel, const TCollection_AsciiString&) { return theLabel; }
  //! The importer's glyph builder, once it was given one (a null one too).
  static void UseTextBuilder(const Tavrix_Exchange& theExchange, const Tavrix_PrsBase& theObject)
  {
    if (theExchange.myHasTextManagerGen)
      theObject.Settings()->myTextBuilder = theExchange.myTextManagerGen;
  }
};
