/*
 * Moves six small squares in an endless loop of two phases, paced by waits between the tweens. The
 * entrance ends with the first block large in the middle and the others behind it. The exit begins
 * from exactly that state and ends with them all at the right, from where the next entrance puts
 * them back at the left at once.
 */
#include "LoadingScript/RunningBlocks.h"

#include <span>

namespace quelmar::loading {
namespace {

constexpr int BLOCK_COUNT = 6;
constexpr double BLOCK_SIZE = 10;
constexpr double TRACK = -35;        // above the bar
constexpr double BLOCK_SPEED = 1500; // pixels a second
constexpr Color BLOCK_COLOR = Color::rgb(33, 66, 209);
constexpr Dim2 SMALL{0, BLOCK_SIZE, 0, BLOCK_SIZE};
constexpr Dim2 LEFT_END{0, -BLOCK_SIZE, 0, TRACK};
constexpr Dim2 MIDDLE{0.5, -BLOCK_SIZE / 2, 0, TRACK};
constexpr Dim2 RIGHT_END{1, 0, 0, TRACK};

struct Blocks {
    Tasks& tasks;
    Seconds tweenTime; // for half the screen
    std::vector<Ref<Frame>> blocks;

    void run(Frame& block, const Dim2& to) const { block.tweenPosition(to, {Curve::Sine, Ease::Out, tweenTime}); }

    void swell(Frame& block, double factor) const
    {
        const double size = BLOCK_SIZE * factor;
        // Stays centred while it rises by a third of its size: factor 2 gives 20 pixels, from -10
        // across and about -41.7 down. It takes longer than the half tweenTime between two calls,
        // so the steps run into each other.
        block.tweenSizeAndPosition({0, size, 0, size}, {0.5, -size / 2, 0, TRACK - size / 3},
                                   {Curve::Sine, Ease::InOut, 0.75 * tweenTime});
    }

    // The first block waits in the middle and swallows each of the others.
    void leftScreenEntrance() const
    {
        for (const auto& block : blocks)
            block->tweenSizeAndPosition(SMALL, LEFT_END, AT_ONCE);
        run(*blocks.front(), MIDDLE);
        tasks.wait(tweenTime);

        double factor = 1;
        for (const auto& block : blocks) {
            run(*block, MIDDLE);
            // The first block counts too, so six steps of 0.5 bring the factor from 1 to 4, the
            // value from which the exit counts down to 1.5.
            swell(*blocks.front(), factor += 0.5);
            tasks.wait(0.5 * tweenTime);
        }
        tasks.wait(1.5 * tweenTime);
    }

    // The last block takes the large one's place, sends the others off and follows them.
    void rightScreenExit() const
    {
        Frame& first = *blocks.front();
        Frame& last = *blocks.back();
        // Copies the large block's size and place, so it has to come before that block is made
        // small.
        last.tweenSizeAndPosition(first.Size, first.Position, AT_ONCE);
        first.tweenSizeAndPosition(SMALL, MIDDLE, AT_ONCE);
        tasks.wait();

        double factor = 1 + 0.5 * BLOCK_COUNT;
        for (const auto& block : std::span(blocks).first(BLOCK_COUNT - 1)) {
            run(*block, RIGHT_END);
            swell(last, factor -= 0.5);
            tasks.wait(0.5 * tweenTime);
        }
        last.tweenSizeAndPosition(SMALL, RIGHT_END, {Curve::Sine, Ease::InOut, tweenTime});
        tasks.wait(1.1 * tweenTime);
    }
};

} // namespace

void runBlocks(Client& client, const Ref<Frame>& bar, double screenWidth)
{
    // A screen 1500 pixels wide gives 750 / 1500, half a second for each half.
    Blocks show{client.tasks, screenWidth / 2 / BLOCK_SPEED};
    for (int count = 0; count < BLOCK_COUNT; ++count) {
        show.blocks.push_back(Create<Frame>(
            {prop::BackgroundColor = BLOCK_COLOR, prop::BorderWidth = 0, prop::ZIndex = 5, prop::Parent = bar}));
    }
    for (;;) {
        show.leftScreenEntrance();
        show.rightScreenExit();
    }
}

} // namespace quelmar::loading
