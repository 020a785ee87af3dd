// The list page from bytes to what the player sees, for our server's page
// and for the hostile pages that once froze or crashed the game: reading
// alone, and reading plus the list view laid out and painted off screen.
// The window's event loop waits for no longer than one such step; the
// target is far below 100 ms. Figures go to docs/PERFORMANCE.md.

#include "HostilePages.h"
#include "ListPage.h"
#include "ScoreClient.h"
#include "ScoreListPage.h"
#include "ScoreListView.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<testsupport::HostilePage> pages()
{
    std::vector<ScoreEntry> best;
    for (int place = 1; place <= 100; ++place)
        best.push_back({"Player" + std::to_string(place), "12/14/26", 1000 - place, "QUARTZ", 50});
    std::vector<testsupport::HostilePage> all{{"server page, 100 places", listpage::render(best), true}};
    for (testsupport::HostilePage &page : testsupport::hostilePages())
        all.push_back(std::move(page));
    return all;
}

const std::vector<testsupport::HostilePage> &allPages()
{
    static const std::vector<testsupport::HostilePage> made = pages();
    return made;
}

void readOnly(benchmark::State &state)
{
    const testsupport::HostilePage &page = allPages()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(page.name);
    for (auto _ : state)
        benchmark::DoNotOptimize(scorelist::readListPage(page.html));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.html.size()));
}

// The whole step the event loop makes when a reply arrives.
void readAndShow(benchmark::State &state)
{
    const testsupport::HostilePage &page = allPages()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(page.name);
    ScoreListView view;
    view.resize(479, 512);
    view.show();
    QPixmap canvas(view.size());
    const FetchResult reply{FetchResult::Outcome::reply, 200, page.html};
    for (auto _ : state) {
        const ListOutcome outcome = listOutcome(reply);
        if (outcome.kind == ListOutcome::Kind::list)
            view.showList(outcome.list);
        else
            view.showNotice(QString::fromStdString(outcome.notice));
        view.render(&canvas);
        view.showNotice(QString());
    }
}

} // namespace

BENCHMARK(readOnly)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(readAndShow)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
