/*
 * Turns written scripts into a CueSheet. Each segment starts where the last one ended; its lines
 * become cues placed along a moving cursor, and once the segment's length is settled their ends
 * are fitted and fillers added. Standing cues come afterwards, since they are cut to the gaps that
 * the segments' own cues leave. Content errors are caught around single lines and segments, so
 * that reading goes on with the next.
 */
#include "platform/timeline/cue_sheet_reader.h"

#include <algorithm>
#include <map>

#include "platform/core/log.h"
#include "platform/timeline/cue_line.h"

namespace Platform {
namespace {

using Pace = Cue::Pace;

/// Every kind of track, by the verbs it reads.
class Verbs {
public:
    struct Kind {
        const TypeInfo* type;
        std::shared_ptr<const Track> reader;
    };

    // One instance of each creatable track type is kept just to read lines; the tracks in a sheet
    // are made separately by TrackFor. When two types claim a verb, the first keeps it.
    Verbs() {
        for (const TypeInfo* type : TypeInfo::all()) {
            if (!type->create || !type->DerivesFrom(typeid(Track))) continue;
            const std::shared_ptr<const Track> reader(static_cast<Track*>(type->Create().release()));
            for (const std::string_view verb : reader->verbs()) {
                if (!kinds.emplace(verb, Kind{type, reader}).second) Log::Error("Two tracks read the verb {}", verb);
            }
        }
    }

    const Kind& For(const CueLine& line) const {
        const auto found = kinds.find(line.verb());
        if (found == kinds.end()) line.data().Fail("unknown cue '" + line.verb() + "'");
        return found->second;
    }

private:
    std::map<std::string, Kind, std::less<>> kinds;
};

struct Span {
    double start;
    double end;
};

struct ReadCue {
    const TypeInfo* type;
    std::unique_ptr<Cue> cue;
};

/// How far a segment's script has come, in the timeline's time.
struct Script {
    double start;
    double cursor = start;
    // Where `with` counts from: the start of the latest wait, action or timed moment that was not
    // itself written with `with`.
    double lastAction = start;
    double contentEnd = start;
    /// Where the last moment ends. A tail can hold that; without one the segment must.
    double momentsEnd = start;
    std::vector<std::pair<Track*, Cue*>> placed;

    double StartOf(CueLine& line) const {
        if (const Data at = line.Take("at")) return start + Seconds(at);
        if (const Data with = line.Take("with")) return lastAction + Seconds(with);
        return cursor;
    }

    void WaitFor(double from, double seconds, bool leads) {
        if (leads) lastAction = from;
        // The cursor only moves forward: at 5, a wait of 1 from 2 leaves it at 5.
        cursor = std::max(cursor, from + seconds);
        contentEnd = std::max(contentEnd, cursor);
    }

    static double Seconds(const Data& value) {
        const auto seconds = value.As<double>();
        // Written this way round, the test also turns down NaN, which fails every comparison.
        if (!(seconds >= 0)) value.Fail("a time cannot be negative");
        return seconds;
    }
};

template <class Step>
void LogContentErrors(Step step) {
    try {
        step();
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
}

/// Moves a cue's end to exactly `end` or a hair before, where adding its length to its start would round upwards.
void EndAt(Cue& cue, double end) {
    // Runs test `time < cue.end()`, so an end rounded upwards would let a cue overlap its
    // successor for an instant. nextafter takes off the smallest possible step.
    cue.length = end - cue.start;
    while (cue.end() > end) cue.length = std::nextafter(cue.length, 0.0);
}

void SortCues(Track& track) {
    std::ranges::stable_sort(track.cues, {}, [](const auto& cue) { return cue->start; });
}

/// What the track's cues leave uncovered of `whole`, fades counting as uncovered.
std::vector<Span> GapsIn(const Track& track, Span whole) {
    constexpr double kHair = 1e-9;
    std::vector<Span> gaps;
    double from = whole.start;
    // Needs the cues sorted by start. For a whole of 0 to 10 and a cue from 2 to 6 with fades of
    // 1, the gaps are 0 to 3 and 5 to 10, so they overlap the fades.
    for (const auto& cue : track.cues) {
        if (cue->length <= 0 || cue->end() <= from || cue->start >= whole.end) continue;
        if (cue->start + cue->fadeIn > from + kHair) gaps.push_back({from, cue->start + cue->fadeIn});
        from = cue->end() - cue->fadeOut;
    }
    if (whole.end > from + kHair) gaps.push_back({from, whole.end});
    return gaps;
}

class SheetReader {
public:
    SheetReader(Node& owner, ISegmentPlanner* planner) : owner(owner), planner(planner) {}

    CueSheet Read(const Data& segments, const Data& standing) {
        LogContentErrors([&] {
            for (const auto& [name, body] : segments.entries()) LogContentErrors([&] { AddSegment(name, body); });
        });
        AddStandingCues(standing);
        for (const auto& track : sheet.tracks) SortCues(*track);
        std::ranges::stable_sort(sheet.tracks, {}, [](const auto& track) { return track->order(); });
        return std::move(sheet);
    }

private:
    static ReadCue ReadLine(CueLine& line) {
        const auto& kind = Engine::Get<Verbs>().For(line);
        auto cue = kind.reader->ReadCue(line);
        cue->where = line.data().where();
        if (kind.reader->blends()) {
            cue->fadeIn = line.Get("fadeIn", cue->fadeIn);
            cue->fadeOut = line.Get("fadeOut", cue->fadeOut);
        }
        return {kind.type, std::move(cue)};
    }

    void AddSegment(const std::string& name, const Data& body) {
        // A segment written as a bare list is short for a map with only `cues`.
        const Data settings = body.isMap() ? body : Data::Map({{"cues", body}}, body.place());
        const Data cues = settings["cues"];
        Script script{sheet.duration()};
        for (const Data& line : cues.items()) LogContentErrors([&] { Place(CueLine(line, owner), script); });

        Segment segment{.name = name, .start = script.start, .length = script.contentEnd - script.start};
        const Data length = settings["length"];
        if (length) segment.length = Script::Seconds(length);
        LogContentErrors([&] {
            const Data others = settings.Without({"length", "cues"});
            planner ? planner->Plan(segment, others, sheet) : others.AllowOnly({});
        });
        // Runs after the planner because a tail may take up the last moment. With a start of 0,
        // content to 2 and moments to 2.1, the length becomes 2.1 without a tail and stays 2 with
        // a tail of 0.5. A written length is left as it is.
        if (!length) segment.length = std::max(segment.length, script.momentsEnd - segment.tail - segment.start);

        for (const auto& [track, cue] : script.placed) Fit(*track, *cue, segment);
        // A second loop, because the gaps are right only when all of the segment's cues have their
        // final ends, and because Fit would otherwise take a filler for a successor.
        for (const auto& [track, cue] : script.placed) FillAfter(*track, *cue, segment);
        // Added last: until now sheet.duration() still gives this segment's start, also to the
        // planner.
        sheet.segments.push_back(segment);
    }

    void Place(CueLine line, Script& script) {
        const bool leads = !line.data().Has("with");
        if (line.verb() == "wait") {
            script.WaitFor(script.StartOf(line), Script::Seconds(line.subject()), leads);
            return line.FailOnUnreadKeys();
        }

        auto [type, cue] = ReadLine(line);
        cue->start = script.StartOf(line);
        const Data seconds = line.Take("for");
        line.FailOnUnreadKeys();

        Track& track = sheet.TrackFor(*type, *cue);
        if (track.exclusive()) WaitForTurn(track, *cue, script);
        if (cue->pace == Pace::Moment) {
            cue->length = kShortestCue;
            if (seconds) script.WaitFor(cue->start, Script::Seconds(seconds), leads);
        } else if (seconds) {
            // A written duration makes any other cue an action, which the script waits for.
            cue->pace = Pace::Action;
            cue->length = Script::Seconds(seconds);
        }
        if (cue->pace == Pace::Action) script.WaitFor(cue->start, cue->length, leads);
        // A cue alongside stretches the content to its end without moving the cursor; a lasting
        // one counts only with its start, as its end is not known until Fit.
        script.contentEnd = std::max(script.contentEnd, cue->pace == Pace::Alongside ? cue->end() : cue->start);
        if (cue->pace == Pace::Moment) script.momentsEnd = std::max(script.momentsEnd, cue->end());
        script.placed.emplace_back(&track, track.cues.emplace_back(std::move(cue)).get());
    }

    static void WaitForTurn(const Track& track, Cue& cue, const Script& script) {
        for (const auto& [earlierTrack, earlier] : script.placed) {
            const bool crowded = cue.start >= earlier->start && cue.start < earlier->start + kShortestCue;
            if (earlierTrack == &track && crowded) cue.start = earlier->start + kShortestCue;
        }
    }

    /// Ends a cue with its segment at the latest, and a lasting one with its successor.
    static void Fit(const Track& track, Cue& cue, const Segment& segment) {
        if (cue.start > segment.contentEnd() + 1e-9) Log::Error("{}: the cue starts after its segment", cue.where);
        cue.start = std::min(cue.start, segment.contentEnd());

        const bool lasting = cue.pace == Pace::Lasting;
        double end = std::min(cue.end(), segment.end());
        // A lasting cue covers the tail too, unless it fades out, in which case the fade is over
        // when the content ends.
        if (lasting) end = cue.fadeOut > 0 ? segment.contentEnd() : segment.end();
        for (const auto& next : track.cues) {
            if (!(lasting || track.exclusive()) || next->start <= cue.start || next->start >= end) continue;
            // The overlap lets the two cross-fade: a cue followed at 4 by one with a fadeIn of 1
            // ends at 5 and fades out from 4.
            end = std::min(next->start + next->fadeIn, segment.end());
            cue.fadeOut = next->fadeIn;
        }
        EndAt(cue, end);
    }

    static void FillAfter(Track& track, const Cue& cue, const Segment& segment) {
        SortCues(track);
        for (const Span gap : GapsIn(track, {cue.start, segment.end()})) {
            auto filler = track.CreateFiller();
            if (!filler) return;
            filler->start = gap.start;
            EndAt(*filler, gap.end);
            track.cues.push_back(std::move(filler));
        }
    }

    /// Standing cues give way to the segments' own, but not to each other.
    void AddStandingCues(const Data& standing) {
        for (const auto& track : sheet.tracks) SortCues(*track);
        // Held back until all lines are cut; added at once, the pieces of one standing cue would
        // cut the next.
        std::vector<ReadCue> pieces;
        for (const Data& line : standing.items()) LogContentErrors([&] { CutIntoPieces(line, pieces); });
        for (auto& [type, cue] : pieces) sheet.TrackFor(*type, *cue).cues.push_back(std::move(cue));
    }

    void CutIntoPieces(const Data& data, std::vector<ReadCue>& pieces) {
        CueLine line(data, owner);
        // This first reading only serves to find the track. Each piece needs a cue of its own, so
        // the line is read again for every gap.
        const auto [type, first] = ReadLine(line);
        const std::vector<Span> stretches = StretchesOf(line);
        line.FailOnUnreadKeys();

        const Track& track = sheet.TrackFor(*type, *first);
        for (const Span stretch : stretches) {
            for (const Span gap : GapsIn(track, stretch)) {
                Cue& cue = *pieces.emplace_back(ReadLine(line)).cue;
                cue.start = gap.start;
                EndAt(cue, gap.end);
                CrossFade(cue, track);
            }
        }
    }

    static void CrossFade(Cue& piece, const Track& track) {
        const auto within = [&](double time) { return time > piece.start && time < piece.end(); };
        for (const auto& cue : track.cues) {
            // With a segment's cue from 4 to 8 and fades of 1, the piece before it ends at 5 and
            // fades out from 4, and the piece after it starts at 7 and fades in until 8.
            if (cue->fadeIn > 0 && within(cue->start)) piece.fadeOut = cue->fadeIn;
            if (cue->fadeOut > 0 && within(cue->end())) piece.fadeIn = cue->fadeOut;
        }
    }

    /// The segments that a standing cue covers. Neighbours are joined, so that a jump between them does not restart it.
    std::vector<Span> StretchesOf(CueLine& line) const {
        const Data in = line.Take("in");
        const Data except = line.Take("except");
        for (const Data& names : {in, except}) {
            for (const Data& name : names.items()) {
                const auto named = [&](const Segment& segment) { return IsAmong(segment, name); };
                if (std::ranges::none_of(sheet.segments, named)) name.Fail("unknown segment '" + name.text() + "'");
            }
        }

        std::vector<Span> stretches;
        for (const Segment& segment : sheet.segments) {
            if ((in && !IsAmong(segment, in)) || IsAmong(segment, except)) continue;
            // Exact comparison works because AddSegment starts a segment at the previous one's
            // end(). Segments 0 to 4, 4 to 9 and 9 to 12 give one stretch, or 0 to 4 and 9 to 12
            // when the middle one is excepted.
            if (stretches.empty() || stretches.back().end != segment.start) stretches.push_back({segment.start, 0});
            stretches.back().end = segment.end();
        }
        return stretches;
    }

    static bool IsAmong(const Segment& segment, const Data& names) {
        return std::ranges::any_of(names.items(), [&](const Data& name) {
            return name.text() == segment.name || name.text() == segment.group;
        });
    }

    Node& owner;
    ISegmentPlanner* planner;
    CueSheet sheet;
};

}  // namespace

CueSheet ReadCueSheet(const Data& segments, const Data& standing, Node& owner, ISegmentPlanner* planner) {
    return SheetReader(owner, planner).Read(segments, standing);
}

CueSheet ReadCues(const Data& cues, Node& owner) {
    return ReadCueSheet(Data::Map({{"", Data::Map({{"cues", cues}}, cues.place())}}, cues.place()), {}, owner);
}

}  // namespace Platform
