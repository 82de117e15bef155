from gen import *
T=(0.5,1); B=(0.5,0)
single = node("Single",[rt(T,(0,-330),(820,520))],[
    node("Picture",[rt((0.5,0.5),(0,10),(300,300)), img("ShopItemQuestions")]),
    node("Amount",[rt((0.5,0.5),(230,-170),(300,110)), text("",84,"#ffd23f",True)]),
    node("Special",[rt((0.5,0.5),(150,140),(110,110)), img("ShopSparkle")], active=False),
])
multi_children=[]
for i,(x,sp) in enumerate([(-250,"ShopItemBomb"),(0,"ShopItemLetter"),(250,"ShopItemDefinition")]):
    multi_children.append(node(f"Picture{i}",[rt((0.5,0.5),(x,30),(210,210)), img(sp)]))
    multi_children.append(node(f"Amount{i}",[rt((0.5,0.5),(x,-150),(200,90)), text("",64,"#ffd23f",True)]))
multi_children.append(node("Special",[rt((0.5,0.5),(330,120),(90,90)), img("ShopSparkle")], active=False))
multi = node("Multi",[rt(T,(0,-330),(820,520))], multi_children, active=False)
window = node("Window",[rt((0.5,0.5),(0,0),(900,1240)), img("ShopWindow", raycast=True, aspect=False)],[
    node("Background",[rt(T,(0,-330),(820,520)), img("ShopBgQuestions", aspect=False)]),
    single, multi,
    node("Title",[rt(T,(0,-34-0),(760,1)), text()], active=False) if False else node("Title",[rt(T,(0,-110),(680,110)), text("",54,"#ffd23f",True,True)]),
    node("Promo",[rt(T,(255,-215),(280,90))],[
        node("Ribbon",[rt(stretch=True), img("ShopRibbon", aspect=False)]),
        label("Label","SHOP_PROMO_RIBBON","",40,"#ffffff",True,(20,14,-20,0)),
    ], active=False),
    node("Description",[rt(T,(0,-700),(780,170)), text("",40,"#ffffff",False,True,True)]),
    node("WatchAdsInfo",[rt(T,(0,-830),(780,70)), text("",34,"#ffd23f",False,True)], active=False),
    node("Offline",[rt(B,(0,300),(780,90)), text("",40,"#ffd23f",True,True), loc("SHOP_OFFLINE")], active=False),
    node("Loader",[rt(B,(0,280),(140,140)), img("ShopSpinner"), {"type":"AnimationSpin","turnSeconds":1.2,"playOnEnable":True,"stopOnDisable":True}]),
    button("Buy",B,(0,280),(620,150),"ShopButtonBuy", label("Label",None,"",50,"#2b1b5e",True,(0,10,0,0)), active=False),
    button("Video",B,(0,110),(620,150),"ShopButtonVideo", label("Label",None,"",34,"#2b1b5e",True,(110,10,-30,0)), active=False),
    button("Close",(1,1),(-30,-30),(110,110),"ShopClose"),
])
view={"type":"ShopPurchaseView",
 "windowImage":{"ref":"Window/Background"},
 "bgQuestions":{"asset":"ShopBgQuestions"},"bgBonuses":{"asset":"ShopBgBonuses"},
 "promoLabel":{"ref":"Window/Promo"},
 "groupSingleItem":{"ref":"Window/Single"},"groupMultiBonuses":{"ref":"Window/Multi"},
 "imageSingleItem":{"ref":"Window/Single/Picture"},
 "imagesMultiBonuses":[{"ref":"Window/Multi/Picture0"},{"ref":"Window/Multi/Picture1"},{"ref":"Window/Multi/Picture2"}],
 "spriteItemBombs":{"asset":"ShopItemBomb"},"spriteItemLetters":{"asset":"ShopItemLetter"},
 "spriteItemDefinitions":{"asset":"ShopItemDefinition"},"spriteItemQuestions":{"asset":"ShopItemQuestions"},
 "specialObjectDefinitions":{"ref":"Window/Single/Special"},
 "specialObjectDefinitionsInMultiBonuses":[{"ref":"Window/Multi/Special"}],
 "titleText":{"ref":"Window/Title"},"itemAmountText":{"ref":"Window/Single/Amount"},
 "multipackItemAmountTexts":[{"ref":"Window/Multi/Amount0"},{"ref":"Window/Multi/Amount1"},{"ref":"Window/Multi/Amount2"}],
 "descriptionText":{"ref":"Window/Description"},"watchAdsText":{"ref":"Window/Video/Label"},
 "priceText":{"ref":"Window/Buy/Label"},"offlineText":{"ref":"Window/Offline"},
 "loadingObj":{"ref":"Window/Loader"},
 "closeButton":{"ref":"Window/Close"},"buyButton":{"ref":"Window/Buy"},"adsButton":{"ref":"Window/Video"}}
extra=[{"type":"AnimationCanvasPopupShopPurchase","windowRoot":{"ref":"Window"},"positionInitial":[0,-1600],"positionShown":[0,0],"positionHidden":[0,-1600],"timeToShow":0.35,"timeToHide":0.25},
       {"type":"ClickSoundEmmiter","buttons":[{"ref":"Window/Close"},{"ref":"Window/Buy"},{"ref":"Window/Video"}]},
       {"type":"WooshSoundEmmiter","emitOnEnable":True,"emitOnDisable":True}]
# Above the shop popup (520), which opens it for the entry the player picks.
write(sys.argv[1]+"/ShopPurchaseView.json", {"name":"ShopPurchaseView","components":root("ShopPurchaseView",540,view,extra),"children":[shade(),window]})
