// A themed 96-pixel icon as the QML image loader gets it from the icon
// provider, against a plain QImage load of the same compiled-in file.
// Target: at most 2x the plain load. Run: build/bench/icon_theme_bench
#include <IconProvider.h>

#include <benchmark/benchmark.h>

#include <QImage>

namespace
{
  const char* const THE_ICON = "rotate_orbit_96px.png";

  void BM_ThemedIcon(benchmark::State& theState)
  {
    IconProvider aProvider(IconProvider::Theme(theState.range(0)));
    for (auto _ : theState)
    {
      QSize aSize;
      const QImage anImage = aProvider.requestImage(THE_ICON, &aSize, QSize());
      benchmark::DoNotOptimize(anImage.constBits());
    }
  }

  //! The colouring alone, of an image already loaded.
  void BM_ColorizeOnly(benchmark::State& theState)
  {
    IconProvider::InitResources();
    const QImage aGrey(QString(":/icons/") + THE_ICON);
    for (auto _ : theState)
    {
      const QImage anImage = IconProvider::Colorize(aGrey, IconProvider::Theme(theState.range(0)));
      benchmark::DoNotOptimize(anImage.constBits());
    }
  }

  void BM_PlainImageLoad(benchmark::State& theState)
  {
    IconProvider::InitResources();
    const QString aPath = QString(":/icons/") + THE_ICON;
    for (auto _ : theState)
    {
      const QImage anImage(aPath);
      benchmark::DoNotOptimize(anImage.constBits());
    }
  }
}

// themes: 0 black, 1 white, 2 white with a shadow
BENCHMARK(BM_ThemedIcon)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColorizeOnly)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainImageLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
