#pragma once
// The game's own "more games" window: the game's name and icon, a banner of one of the maker's other
// games, a strip of icons of the other games four to a page, and a Play button that leads back.
//
// It builds itself from its own art (OMoreGames_* in the art folder, each in a landscape and a
// "Portrait" form): the landscape art (800 x 600) on a stage wider than high, else the portrait art
// (600 x 800), fitted inside the stage at the window scale s. The background is stretched over the
// whole stage, the close button sits at its top-right corner, and the panel shows once the first
// strip icon has arrived (at once when there is none to wait for). The icons load one after another,
// decoded off the main thread, until the window holds kMaxHeldPictureBytes of decoded pictures. The strip follows the finger; a
// move of more than iSensitivity pixels turns the page (a tween of the strip's x), anything less is
// a tap that opens the game under the finger. The banner opens its game on a tap, too.
//
// Whoever hosts the window adds it above the application and frees it once it is hidden. Play, the
// close button and the Back key ask to close it: through the close request given, else the window
// hides itself. Taps on games are reported through AdReports.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/interface/OWindow.h"
#include "rt/Point.h"
#include "rt/Value.h"

namespace rt {
class Bitmap;
class DisplayObjectContainer;
class PictureLoader;
class Shape;
class Sprite;
class TextField;
class Tween;
}  // namespace rt

class OMoreGames : public OWindow {
public:
    static constexpr std::string_view ASPECT_RATIO_LANDSCAPE = "landscape";
    static constexpr std::string_view ASPECT_RATIO_PORTRAIT = "portrait";

    static constexpr double ICON_SIZE = 113;
    static constexpr double BANNER_WIDTH = 512;
    static constexpr double BANNER_HEIGHT = 256;
    static constexpr double iIconIndent = 20;
    static constexpr int iPageLength = 4;
    static constexpr double iSensitivity = 40;
    static constexpr double filterX = 10;
    static constexpr double filterY = 10;
    static constexpr double CELL_STEP = ICON_SIZE + iIconIndent;  // 133
    static constexpr double PAGE_WIDTH = CELL_STEP * iPageLength;  // 532
    static constexpr double DOT_SPACING = 45;
    static constexpr std::int64_t PAGE_TURN_MS = 700;
    static constexpr const char* APP_ICON = "icons/256.png";
    // Decoded pixels the window holds (its icons, banner and application icon): 64 icons of 512 x 512,
    // or four pictures of the largest size the ad service may send. The icons past it stay empty.
    static constexpr std::size_t kMaxHeldPictureBytes = 64u << 20;

    using CloseRequest = std::function<void()>;

    explicit OMoreGames(std::string gameName, CloseRequest requestClose = nullptr);
    ~OMoreGames() override;

    void Init() override;
    void Free() override;

    // What the window shows, for its host and its tests.
    std::string_view orientation() const { return iOrientation; }
    double windowScale() const { return iScale; }
    int pages() const { return iPages; }
    int currentPage() const { return iCurrentPage; }
    const std::vector<rt::Value>& stripGames() const { return games; }
    const rt::Value& bannerGame() const { return screenGame; }
    bool panelShown() const;
    bool stripFlattened() const { return flattened; }
    std::size_t iconsArrived() const { return iconsLoaded; }
    // The strip's container (its x moves with the pages) and the page dots' row.
    const std::shared_ptr<rt::Sprite>& strip() const { return iStrip; }
    const std::shared_ptr<rt::Sprite>& pageDots() const { return iPageDots; }

private:
    std::shared_ptr<rt::DisplayObjectContainer> Art(std::string_view name) const;
    void BuildBackground();
    void BuildPanel();
    void BuildPlay();
    void BuildClose();
    void BuildStrip();
    void BuildBanner();
    void LoadNextIcon();
    // Loads the picture into the holder at that size; `settled` hears whether it arrived or failed.
    void LoadPicture(const std::shared_ptr<rt::PictureLoader>& loader, const std::string& address,
                     const std::shared_ptr<rt::DisplayObjectContainer>& holder, double width, double height,
                     const std::string& errorLine, std::function<void(bool arrived)> settled);
    void startMagic();
    void Flatten();

    void OnStripDown(rt::Event& event);
    void OnStripMove(rt::Event& event);
    void OnStripUp(rt::Event& event);
    void OnTap();
    void OnBannerUp(rt::Event& event);
    void Open(const rt::Value& game, int position);
    void ShowPage(int page, bool animate);
    void BuildDots();
    void Close();
    // The listeners the window keeps on the stage: the Back key, and the finger while it drags.
    using StageListener = std::pair<std::weak_ptr<rt::EventDispatcher>, std::uint64_t>;
    void StopFollowing();
    void StopListeningForKeys();
    static void Forget(StageListener& listener);

    std::string iGameName;
    CloseRequest iRequestClose;
    std::string iOrientation;
    double iDesignWidth = 800;
    double iDesignHeight = 600;
    double iScale = 1;
    double iStageWidth = 800;
    double iStageHeight = 600;

    std::shared_ptr<rt::DisplayObjectContainer> iBg;
    std::shared_ptr<rt::DisplayObjectContainer> iPanel;
    std::shared_ptr<rt::DisplayObjectContainer> iClose;
    std::shared_ptr<rt::DisplayObjectContainer> iPlay;
    std::shared_ptr<rt::Sprite> iStrip;
    std::shared_ptr<rt::Shape> iStripMask;
    std::shared_ptr<rt::Sprite> iPageDots;
    std::shared_ptr<rt::DisplayObjectContainer> iBannerHolder;

    rt::Value screenGame = nullptr;
    std::vector<rt::Value> games;
    int iPages = 0;
    int iCurrentPage = 0;
    std::size_t iconsLoaded = 0;
    std::size_t heldPictureBytes = 0;
    bool flattened = false;
    double iStripHeight = 0;

    // The drag of the strip: the strip's x at touch-down, where the finger went down (stage pixels),
    // that point on the strip, and how far the finger has pulled since (pixels).
    double lastX = 0;
    rt::Point downPoint;
    rt::Point downOnStrip;
    double dragPixels = 0;
    rt::Point bannerDown;

    std::shared_ptr<rt::PictureLoader> iAppIconLoader;
    std::shared_ptr<rt::PictureLoader> iBannerLoader;
    std::vector<std::shared_ptr<rt::PictureLoader>> iIconLoaders;
    std::unique_ptr<rt::Tween> iTween;
    std::vector<StageListener> iStageListeners;
    StageListener iKeyListener;
};
